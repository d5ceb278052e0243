#include "SvgRender.h"

#include <cstring>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace pictures {

RgbImage renderSvg(const std::filesystem::path& svg, int width, int height) {
    QSvgRenderer renderer(QString::fromStdString(svg.string()));
    if (!renderer.isValid()) throw RenderError("cannot read the drawing " + svg.string());
    QImage canvas(width, height, QImage::Format_RGB888);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    RgbImage image{width, height, {}};
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    image.rgb.resize(rowBytes * static_cast<std::size_t>(height));
    // QImage pads its rows to four bytes; the encoder wants them packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.rgb.data() + rowBytes * static_cast<std::size_t>(y), canvas.constScanLine(y), rowBytes);
    return image;
}

void writePng(const RgbImage& image, const std::filesystem::path& png) {
    const QImage view(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    if (!view.save(QString::fromStdString(png.string()), "PNG"))
        throw RenderError("cannot write " + png.string());
}

}  // namespace pictures

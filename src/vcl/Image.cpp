#include "vcl/Image.h"

#include <algorithm>

#include "graphics/JpegDecode.h"
#include "stream/PictureData.h"
#include "stream/ValueReader.h"

namespace vcl {

void TJPEGImage::readData(stream::ByteReader& in) {
    const stream::Bytes data = stream::readJpegBytes(in);
    decoded_.reset();
    bytes_.assign(data.begin(), data.end());
    header_ = {};
    if (!bytes_.empty()) header_ = graphics::readJpegHeader(bytes_);
}

const graphics::DecodedPicture& TJPEGImage::decoded() {
    if (!decoded_) {
        // Made first: its existence marks the graphic decoded, failed or not.
        decoded_ = std::make_unique<graphics::DecodedPicture>();
        if (decodeObserver) decodeObserver(*this);
        graphics::decodeJpeg(bytes_, *decoded_);
    }
    return *decoded_;
}

namespace {
std::vector<GraphicClass>& graphicClasses() {
    static std::vector<GraphicClass> classes;
    return classes;
}
}  // namespace

void registerGraphicClass(GraphicClass graphicClass) {
    unregisterGraphicClass(graphicClass.className);
    graphicClasses().push_back(std::move(graphicClass));
}

void unregisterGraphicClass(const std::string& className) {
    auto& classes = graphicClasses();
    classes.erase(std::remove_if(classes.begin(), classes.end(),
                                 [&](const GraphicClass& c) { return c.className == className; }),
                  classes.end());
}

const GraphicClass* findGraphicClass(const std::string& className) {
    // Only the kinds a picture knows, compared exactly, letter case included.
    static const char* const known[] = {"TBitmap", "TIcon", "TMetafile", "TJPEGImage"};
    if (std::find(std::begin(known), std::end(known), className) == std::end(known)) return nullptr;
    for (const GraphicClass& c : graphicClasses())
        if (c.className == className) return &c;
    return nullptr;
}

void registerJpegGraphic() {
    registerGraphicClass({"TJPEGImage", {"jpeg", "jpg"}, "JPEG Image File",
                          [] { return std::make_unique<TJPEGImage>(); }});
}

const PropertyTable& TPicture::properties() const {
    static const PropertyTable table(&TPersistent::properties(), {
        property::defined<TPicture>("Data", [](TPicture& p, stream::ValueReader& in) { p.readData(in.readBinary()); }),
    });
    return table;
}

void TPicture::readData(stream::Bytes payload) {
    stream::ByteReader in(payload);
    const std::string name = stream::readGraphicClassName(in);
    graphic_.reset();
    if (const GraphicClass* kind = findGraphicClass(name)) {
        auto graphic = kind->create();
        graphic->readData(in);  // on failure the new graphic is dropped
        graphic_ = std::move(graphic);
    }
    if (onChange) onChange();
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    setBounds({0, 0, 105, 105});
    picture_.onChange = [this] { invalidate(); };
}

const PropertyTable& TImage::properties() const {
    using namespace property;
    static const PropertyTable table(&TGraphicControl::properties(), {
        enumeration<TImage>("Align", names::align(), [](TImage& i, int v) { i.setAlign(TAlign(v)); }),
        boolean<TImage>("AutoSize", [](TImage& i, bool v) { i.autoSize_ = v; }),
        boolean<TImage>("Center", [](TImage& i, bool v) { i.center_ = v; }),
        boolean<TImage>("IncrementalDisplay", [](TImage& i, bool v) { i.incrementalDisplay_ = v; }),
        object<TImage>("Picture", [](TImage& i) { return &i.picture_; }),
        boolean<TImage>("Proportional", [](TImage& i, bool v) { i.proportional_ = v; }),
        boolean<TImage>("Stretch", [](TImage& i, bool v) { i.stretch_ = v; }),
        boolean<TImage>("Transparent", [](TImage& i, bool v) { i.transparent_ = v; }),
    });
    return table;
}

TRect pictureRect(int w, int h, int cw, int ch, bool center) {
    TRect rect{0, 0, w, h};
    if (center) {
        // C++ division truncates toward zero, as the layout requires.
        rect.left += (cw - w) / 2;
        rect.top += (ch - h) / 2;
    }
    return rect;
}

TRect TImage::destinationRect() const {
    const TGraphic* graphic = picture_.graphic();
    if (!graphic) return {};
    if (stretch_) return {0, 0, width(), height()};
    return pictureRect(graphic->width(), graphic->height(), width(), height(), center_);
}

}  // namespace vcl

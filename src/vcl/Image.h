#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/DecodedPicture.h"
#include "graphics/JpegHeader.h"
#include "stream/ByteReader.h"
#include "vcl/Control.h"

namespace vcl {

// A picture kind that a picture holder can hold and read from stored data.
class TGraphic : public TPersistent {
public:
    const char* className() const override { return "TGraphic"; }
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool empty() const = 0;
    // Reads the graphic's own part of a stored picture.
    virtual void readData(stream::ByteReader& in) = 0;
};

// A JPEG file held as its bytes: only the header is read on loading; the
// pixels are decoded once, on first use, and kept.
class TJPEGImage : public TGraphic {
public:
    const char* className() const override { return "TJPEGImage"; }
    int width() const override { return decoded_ ? decoded_->width : header_.width; }
    int height() const override { return decoded_ ? decoded_->height : header_.height; }
    bool empty() const override { return bytes_.empty(); }
    // | count:int32 | count bytes of a JPEG file |; reads the header when count > 0.
    void readData(stream::ByteReader& in) override;

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    const graphics::JpegHeader& header() const { return header_; }

    // The pixels, decoded on the first call. A failed decode raises EJPEG
    // once; the graphic counts as decoded all the same and is never decoded
    // again, so later calls give what the failed decode left.
    const graphics::DecodedPicture& decoded();
    bool isDecoded() const { return decoded_ != nullptr; }

    // Tests count decodes through this.
    static inline std::function<void(const TJPEGImage&)> decodeObserver;

private:
    std::vector<std::uint8_t> bytes_;
    graphics::JpegHeader header_;
    std::unique_ptr<graphics::DecodedPicture> decoded_;
};

// The picture kinds a picture holder knows by class name; a kind can be read
// only once it has been registered.
struct GraphicClass {
    std::string className;
    std::vector<std::string> extensions;
    std::string description;
    std::function<std::unique_ptr<TGraphic>()> create;
};
void registerGraphicClass(GraphicClass graphicClass);
void unregisterGraphicClass(const std::string& className);
const GraphicClass* findGraphicClass(const std::string& className);
// Registers TJPEGImage for "jpeg" and "jpg", "JPEG Image File".
void registerJpegGraphic();

// Holds one graphic, or none.
class TPicture : public TPersistent {
public:
    const char* className() const override { return "TPicture"; }
    const PropertyTable& properties() const override;

    TGraphic* graphic() const { return graphic_.get(); }
    // "Data": | n:uint8 | graphic class name | the graphic's own data |
    void readData(stream::Bytes payload);

    std::function<void()> onChange;

private:
    std::unique_ptr<TGraphic> graphic_;
};

// A picture drawn at its own size on its parent's surface.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    const char* className() const override { return "TImage"; }
    const PropertyTable& properties() const override;

    TPicture& picture() { return picture_; }
    const TPicture& picture() const { return picture_; }
    bool center() const { return center_; }
    bool stretch() const { return stretch_; }

    // Where the picture is drawn, relative to the control: at its top left,
    // or centred with the odd pixel right or below.
    TRect destinationRect() const;

private:
    TPicture picture_;
    bool center_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool incrementalDisplay_ = false;
};

// The rectangle of a w x h picture in a cw x ch control.
TRect pictureRect(int w, int h, int cw, int ch, bool center);

}  // namespace vcl

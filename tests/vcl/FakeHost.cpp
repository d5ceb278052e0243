#include "FakeHost.h"

#include "vcl/Image.h"

ShippedWindow::ShippedWindow() {
    vcl::registerJpegGraphic();
    application.setTitle(u"BMProg");
    application.createForm<TForm1>(Form1);
}

ShippedWindow::~ShippedWindow() {
    application.destroyForms();
    Form1 = nullptr;
}

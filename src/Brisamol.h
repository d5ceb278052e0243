#pragma once

// The main window: its class, with a member for every stored component and
// the three handlers that the stored description binds by name, and the two
// routines that keep the topic tree and the topic pages in step.

#include <string>

#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/PageControl.h"
#include "vcl/RichEdit.h"
#include "vcl/TreeView.h"

// Every member of the window, in the order of declaration: X(class, name).
#define BRISAMOL_FORM1_MEMBERS(X) \
    X(TLabel, Label1) \
    X(TTreeView, TreeView1) \
    X(TPageControl, PageControl1) \
    X(TTabSheet, TabSheet1) \
    X(TTabSheet, TabSheet2) \
    X(TTabSheet, TabSheet3) \
    X(TTabSheet, TabSheet4) \
    X(TImage, Image1) \
    X(TRichEdit, RichEdit1) \
    X(TMainMenu, MainMenu1) \
    X(TMenuItem, N1) \
    X(TMenuItem, N2) \
    X(TTabSheet, TabSheet5) \
    X(TTabSheet, TabSheet6) \
    X(TTabSheet, TabSheet7) \
    X(TTabSheet, TabSheet8) \
    X(TTabSheet, TabSheet9) \
    X(TTabSheet, TabSheet10) \
    X(TTabSheet, TabSheet11) \
    X(TTabSheet, TabSheet12) \
    X(TTabSheet, TabSheet13) \
    X(TTabSheet, TabSheet14) \
    X(TTabSheet, TabSheet15) \
    X(TTabSheet, TabSheet16) \
    X(TTabSheet, TabSheet17) \
    X(TTabSheet, TabSheet18) \
    X(TTabSheet, TabSheet19) \
    X(TTabSheet, TabSheet20) \
    X(TTabSheet, TabSheet21) \
    X(TTabSheet, TabSheet22) \
    X(TTabSheet, TabSheet23) \
    X(TTabSheet, TabSheet24) \
    X(TTabSheet, TabSheet25) \
    X(TTabSheet, TabSheet26) \
    X(TTabSheet, TabSheet27) \
    X(TTabSheet, TabSheet28) \
    X(TTabSheet, TabSheet29) \
    X(TTabSheet, TabSheet30) \
    X(TTabSheet, TabSheet31) \
    X(TTabSheet, TabSheet32) \
    X(TTabSheet, TabSheet33) \
    X(TTabSheet, TabSheet34) \
    X(TTabSheet, TabSheet35) \
    X(TTabSheet, TabSheet36) \
    X(TTabSheet, TabSheet37) \
    X(TTabSheet, TabSheet38) \
    X(TTabSheet, TabSheet39) \
    X(TTabSheet, TabSheet40) \
    X(TTabSheet, TabSheet41) \
    X(TTabSheet, TabSheet42) \
    X(TTabSheet, TabSheet43) \
    X(TTabSheet, TabSheet44) \
    X(TTabSheet, TabSheet45) \
    X(TTabSheet, TabSheet46) \
    X(TTabSheet, TabSheet47) \
    X(TTabSheet, TabSheet48) \
    X(TTabSheet, TabSheet49) \
    X(TTabSheet, TabSheet50) \
    X(TTabSheet, TabSheet51) \
    X(TTabSheet, TabSheet52) \
    X(TTabSheet, TabSheet53) \
    X(TTabSheet, TabSheet54) \
    X(TTabSheet, TabSheet55) \
    X(TTabSheet, TabSheet56) \
    X(TTabSheet, TabSheet57) \
    X(TRichEdit, RichEdit2) \
    X(TImage, Image2) \
    X(TRichEdit, RichEdit3) \
    X(TImage, Image3) \
    X(TRichEdit, RichEdit4) \
    X(TImage, Image4) \
    X(TRichEdit, RichEdit5) \
    X(TImage, Image5) \
    X(TRichEdit, RichEdit6) \
    X(TImage, Image6) \
    X(TRichEdit, RichEdit7) \
    X(TImage, Image7) \
    X(TRichEdit, RichEdit8) \
    X(TImage, Image8) \
    X(TRichEdit, RichEdit9) \
    X(TImage, Image9) \
    X(TRichEdit, RichEdit10) \
    X(TImage, Image10) \
    X(TRichEdit, RichEdit11) \
    X(TImage, Image11) \
    X(TRichEdit, RichEdit12) \
    X(TImage, Image12) \
    X(TRichEdit, RichEdit13) \
    X(TImage, Image13) \
    X(TRichEdit, RichEdit14) \
    X(TImage, Image14) \
    X(TRichEdit, RichEdit15) \
    X(TImage, Image15) \
    X(TRichEdit, RichEdit16) \
    X(TImage, Image16) \
    X(TRichEdit, RichEdit17) \
    X(TImage, Image17) \
    X(TRichEdit, RichEdit18) \
    X(TImage, Image18) \
    X(TRichEdit, RichEdit19) \
    X(TImage, Image19) \
    X(TRichEdit, RichEdit20) \
    X(TImage, Image20) \
    X(TRichEdit, RichEdit21) \
    X(TImage, Image21) \
    X(TRichEdit, RichEdit22) \
    X(TImage, Image22) \
    X(TRichEdit, RichEdit23) \
    X(TImage, Image23) \
    X(TRichEdit, RichEdit24) \
    X(TImage, Image24) \
    X(TRichEdit, RichEdit25) \
    X(TImage, Image25) \
    X(TRichEdit, RichEdit26) \
    X(TImage, Image26) \
    X(TRichEdit, RichEdit27) \
    X(TImage, Image27) \
    X(TRichEdit, RichEdit28) \
    X(TImage, Image28) \
    X(TRichEdit, RichEdit29) \
    X(TImage, Image29) \
    X(TRichEdit, RichEdit30) \
    X(TImage, Image30) \
    X(TRichEdit, RichEdit31) \
    X(TImage, Image31) \
    X(TRichEdit, RichEdit32) \
    X(TImage, Image32) \
    X(TRichEdit, RichEdit33) \
    X(TImage, Image33) \
    X(TRichEdit, RichEdit34) \
    X(TImage, Image34) \
    X(TRichEdit, RichEdit35) \
    X(TImage, Image35) \
    X(TRichEdit, RichEdit36) \
    X(TImage, Image36) \
    X(TRichEdit, RichEdit37) \
    X(TImage, Image37) \
    X(TRichEdit, RichEdit38) \
    X(TImage, Image38) \
    X(TRichEdit, RichEdit39) \
    X(TImage, Image39) \
    X(TRichEdit, RichEdit40) \
    X(TImage, Image40) \
    X(TRichEdit, RichEdit41) \
    X(TImage, Image41) \
    X(TRichEdit, RichEdit42) \
    X(TImage, Image42) \
    X(TRichEdit, RichEdit43) \
    X(TImage, Image43) \
    X(TRichEdit, RichEdit44) \
    X(TImage, Image44) \
    X(TRichEdit, RichEdit45) \
    X(TImage, Image45) \
    X(TRichEdit, RichEdit46) \
    X(TImage, Image46) \
    X(TRichEdit, RichEdit47) \
    X(TImage, Image47) \
    X(TRichEdit, RichEdit48) \
    X(TImage, Image48) \
    X(TRichEdit, RichEdit49) \
    X(TImage, Image49) \
    X(TRichEdit, RichEdit50) \
    X(TImage, Image50) \
    X(TRichEdit, RichEdit51) \
    X(TImage, Image51) \
    X(TRichEdit, RichEdit52) \
    X(TImage, Image52) \
    X(TRichEdit, RichEdit53) \
    X(TImage, Image53) \
    X(TRichEdit, RichEdit54) \
    X(TImage, Image54) \
    X(TRichEdit, RichEdit55) \
    X(TImage, Image55) \
    X(TRichEdit, RichEdit56) \
    X(TImage, Image56) \
    X(TRichEdit, RichEdit57) \
    X(TImage, Image57) \
    X(TLabel, Label2) \
    X(TImage, Image58) \
    /* end */

class TForm1 : public vcl::TForm {
public:
#define BRISAMOL_DECLARE_MEMBER(Class, Name) vcl::Class* Name = nullptr;
    BRISAMOL_FORM1_MEMBERS(BRISAMOL_DECLARE_MEMBER)
#undef BRISAMOL_DECLARE_MEMBER

    explicit TForm1(vcl::TComponent* owner);
    const char* className() const override { return "TForm1"; }

    void TreeView1Change(vcl::TObject* Sender, vcl::TTreeNode* Node);
    void PageControl1Change(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);

    // The reader's lookups: a member, a handler and a component class by name.
    void bindMember(const std::string& name, vcl::TComponent* component) override;
    const vcl::EventHandler* findHandler(std::string_view name) const override;
    vcl::TComponent* createComponent(std::string_view className) override;

private:
    std::vector<vcl::EventHandler> handlers_;
};

// The one main window, none until it is created and again after a failed creation.
extern TForm1* Form1;

// The first node, in item order, whose text is the text; none for an absent
// tree or an empty text.
vcl::TTreeNode* FindNodeByText(const vcl::TTreeView* tree, const std::u16string& text);
// Makes active the first page whose caption is the selected node's text.
void ShowSelectedNodePage();

#include "Brisamol.h"

#include <functional>
#include <utility>

#include "base/Text.h"

using namespace vcl;

TForm1* Form1 = nullptr;

namespace {

// A member takes the component named after it when the component is of the
// member's class; otherwise the member stays none.
template <class T>
void bindAs(T*& member, TComponent* component) {
    member = dynamic_cast<T*>(component);
}

struct MemberEntry {
    const char* name;
    void (*bind)(TForm1&, TComponent*);
};

const std::vector<MemberEntry>& memberTable() {
#define BRISAMOL_MEMBER_ENTRY(Class, Name) {#Name, [](TForm1& f, TComponent* c) { bindAs(f.Name, c); }},
    static const std::vector<MemberEntry> table{BRISAMOL_FORM1_MEMBERS(BRISAMOL_MEMBER_ENTRY)};
#undef BRISAMOL_MEMBER_ENTRY
    return table;
}

// The component classes the members use, in the order of their first use.
struct ClassEntry {
    const char* name;
    TComponent* (*create)(TComponent* owner);
};

const ClassEntry kComponentClasses[] = {
    {"TLabel", [](TComponent* o) -> TComponent* { return new TLabel(o); }},
    {"TTreeView", [](TComponent* o) -> TComponent* { return new TTreeView(o); }},
    {"TPageControl", [](TComponent* o) -> TComponent* { return new TPageControl(o); }},
    {"TTabSheet", [](TComponent* o) -> TComponent* { return new TTabSheet(o); }},
    {"TImage", [](TComponent* o) -> TComponent* { return new TImage(o); }},
    {"TRichEdit", [](TComponent* o) -> TComponent* { return new TRichEdit(o); }},
    {"TMainMenu", [](TComponent* o) -> TComponent* { return new TMainMenu(o); }},
    {"TMenuItem", [](TComponent* o) -> TComponent* { return new TMenuItem(o); }},
};

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    handlers_.push_back({"TreeView1Change", {}, [this](TObject* s, TTreeNode* n) { TreeView1Change(s, n); }});
    handlers_.push_back({"PageControl1Change", [this](TObject* s) { PageControl1Change(s); }, {}});
    handlers_.push_back({"N2Click", [this](TObject* s) { N2Click(s); }, {}});
}

void TForm1::bindMember(const std::string& name, TComponent* component) {
    for (const MemberEntry& entry : memberTable())
        if (sameName(entry.name, name)) return entry.bind(*this, component);
}

const EventHandler* TForm1::findHandler(std::string_view name) const {
    for (const EventHandler& handler : handlers_)
        if (sameName(handler.name, name)) return &handler;
    return nullptr;
}

TComponent* TForm1::createComponent(std::string_view className) {
    for (const ClassEntry& entry : kComponentClasses)
        if (sameName(entry.name, className)) return entry.create(this);
    return nullptr;
}

TTreeNode* FindNodeByText(const TTreeView* tree, const std::u16string& text) {
    if (!tree || text.empty()) return nullptr;
    const int count = tree->items().count();
    for (int i = 0; i < count; ++i) {
        TTreeNode* node = tree->items().item(i);
        if (node->text() == text) return node;
    }
    return nullptr;
}

void ShowSelectedNodePage() {
    if (!Form1 || !Form1->PageControl1 || !Form1->TreeView1) return;
    const int count = Form1->PageControl1->pageCount();
    for (int i = 0; i < count; ++i) {
        const std::u16string& caption = Form1->PageControl1->page(i)->caption();
        const TTreeNode* selected = Form1->TreeView1->selected();
        if (!selected) return;
        if (caption == selected->text()) {
            Form1->PageControl1->setActivePageIndex(i);
            return;
        }
    }
}

void TForm1::TreeView1Change(TObject*, TTreeNode*) { ShowSelectedNodePage(); }

void TForm1::PageControl1Change(TObject*) {
    if (!Form1 || !Form1->PageControl1 || !Form1->PageControl1->activePage() || !TreeView1) return;
    const std::u16string& caption = Form1->PageControl1->activePage()->caption();
    TreeView1->setSelected(FindNodeByText(TreeView1, caption));
}

void TForm1::N2Click(TObject*) { Form1->close(); }

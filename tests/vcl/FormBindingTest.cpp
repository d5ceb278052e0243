#include <gtest/gtest.h>

#include <map>

#include "FakeHost.h"
#include "base/Text.h"
#include "stream/ValueWriter.h"
#include "vcl/ClassRegistry.h"

using namespace vcl;

namespace {

class ShippedForm : public testing::Test {
protected:
    ShippedWindow window;
    TForm1& form = *Form1;
};

TEST_F(ShippedForm, EveryMemberRefersToItsComponent) {
    std::map<std::string, std::string> expected;
#define EXPECT_MEMBER(Class, Name)                                                     \
    ASSERT_NE(form.Name, nullptr) << #Name;                                            \
    EXPECT_EQ(form.Name->name(), #Name);                                               \
    EXPECT_STREQ(form.Name->className(), #Class);                                      \
    EXPECT_EQ(form.Name->owner(), &form) << #Name;
    BRISAMOL_FORM1_MEMBERS(EXPECT_MEMBER)
#undef EXPECT_MEMBER
    EXPECT_EQ(form.components().size(), 179u);
    EXPECT_EQ(form.name(), "Form1");
    EXPECT_EQ(form.owner(), &window.application);
}

TEST_F(ShippedForm, ParentsAreWhereTheRecordsStand) {
    const std::vector<TControl*> top{form.Label1, form.Label2, form.Image58, form.TreeView1, form.PageControl1};
    EXPECT_EQ(form.controls(), top);
    for (TControl* c : top) EXPECT_EQ(c->parent(), &form);
    ASSERT_EQ(form.PageControl1->pageCount(), 57);
    for (int i = 0; i < 57; ++i) {
        TTabSheet* page = form.PageControl1->page(i);
        EXPECT_EQ(page->name(), "TabSheet" + std::to_string(i + 1));
        EXPECT_EQ(page->parent(), form.PageControl1);
        ASSERT_EQ(page->controls().size(), 2u);
        EXPECT_STREQ(page->controls()[0]->className(), "TImage");
        EXPECT_STREQ(page->controls()[1]->className(), "TRichEdit");
    }
    EXPECT_EQ(form.Image2->parent(), form.TabSheet1);
    EXPECT_EQ(form.RichEdit1->parent(), form.TabSheet4);
    EXPECT_EQ(form.Image5->parent(), form.TabSheet5);
    // The menu is attached to nothing; its items hang from it.
    ASSERT_EQ(form.MainMenu1->items().items().size(), 1u);
    EXPECT_EQ(form.MainMenu1->items().items()[0], form.N1);
    ASSERT_EQ(form.N1->items().size(), 1u);
    EXPECT_EQ(form.N1->items()[0], form.N2);
    EXPECT_EQ(form.N1->caption(), u"Файл");
    EXPECT_EQ(form.N2->caption(), u"Выход");
}

TEST_F(ShippedForm, ReferencesResolveAfterReading) {
    EXPECT_EQ(form.menu(), form.MainMenu1);
    EXPECT_EQ(form.PageControl1->activePage(), form.TabSheet29);
    EXPECT_EQ(form.PageControl1->activePage()->caption(), u"VGA порт");
    EXPECT_TRUE(form.TabSheet29->visible());
    EXPECT_FALSE(form.TabSheet1->visible());
}

TEST_F(ShippedForm, TreeLoadsCollapsedAndUnselected) {
    const TTreeNodes& items = form.TreeView1->items();
    ASSERT_EQ(items.count(), 57);
    EXPECT_EQ(items.topLevel().size(), 1u);
    EXPECT_EQ(form.TreeView1->selected(), nullptr);
    for (int i = 0; i < 57; ++i) {
        EXPECT_FALSE(items.item(i)->expanded()) << i;
        EXPECT_EQ(items.item(i)->text(), form.PageControl1->page(i)->caption()) << i;
    }
    std::vector<std::u16string> children;
    for (const auto& child : items.item(0)->children()) children.push_back(child->text());
    EXPECT_EQ(children, (std::vector<std::u16string>{u"Системный блок", u"Дисплей", u"Клавиатура", u"Мышь",
                                                     u"Принтер", u"Сканер", u"ИБП"}));
    EXPECT_EQ(items.item(4)->text(), u"Разъем процессора");
    EXPECT_EQ(items.item(4)->level(), 4);
}

TEST_F(ShippedForm, StoredSettingsReachTheControls) {
    EXPECT_EQ(form.caption(), u"Брисамол");
    EXPECT_EQ(form.font().height(), -11);
    EXPECT_EQ(form.font().name(), u"Tahoma");
    EXPECT_FALSE(form.horzScrollBar().visible());
    EXPECT_EQ(form.position(), TPosition::poDesigned);
    EXPECT_EQ(form.Label1->caption(), u"Обучающая программа  \"Брисамол\"  ");
    EXPECT_EQ(form.Label1->alignment(), TAlignment::taCenter);
    EXPECT_TRUE(form.Label1->rightToLeftReading());
    EXPECT_TRUE(form.Label1->transparent());
    EXPECT_FALSE(form.Label1->parentFont());
    EXPECT_EQ(form.Label1->font().style(), fsBold);
    EXPECT_EQ(form.Label1->font().color(), colors::clBlue);
    EXPECT_EQ(form.Label2->font().color(), colors::clRed);
    EXPECT_EQ(form.Label1->explicitBounds().top, -6);
    EXPECT_EQ(form.TreeView1->color(), colors::clMoneyGreen);
    EXPECT_EQ(form.TreeView1->borderWidth(), 10);
    EXPECT_EQ(form.TreeView1->indent(), 19);
    EXPECT_FALSE(form.TreeView1->hideSelection());
    EXPECT_TRUE(form.TreeView1->readOnly());
    EXPECT_TRUE(form.TreeView1->parentFont());
    EXPECT_EQ(&form.TreeView1->effectiveFont(), &form.font());
    EXPECT_EQ(form.TabSheet2->imageIndex(), 1);
    EXPECT_EQ(form.TabSheet1->imageIndex(), 0);
    EXPECT_TRUE(form.Image5->center());
    EXPECT_FALSE(form.Image58->center());
    EXPECT_EQ(form.Image9->explicitBounds().left, 2);
    EXPECT_EQ(form.MainMenu1->designLeft(), 176);
    EXPECT_EQ(form.MainMenu1->designTop(), 104);
    for (TRichEdit* edit : {form.RichEdit1, form.RichEdit44, form.RichEdit57}) {
        EXPECT_EQ(edit->color(), colors::clInfoBk);
        EXPECT_EQ(edit->font().charset(), RUSSIAN_CHARSET);
        EXPECT_FALSE(edit->parentFont());
        EXPECT_TRUE(edit->readOnly());
        EXPECT_EQ(edit->scrollBars(), TScrollStyle::ssVertical);
        EXPECT_EQ(edit->caret(), edit->textLength());
    }
}

TEST_F(ShippedForm, HandlersAreBoundButNotRunWhileReading) {
    EXPECT_TRUE(form.TreeView1->onChange);
    EXPECT_TRUE(form.PageControl1->onChange);
    EXPECT_TRUE(form.N2->onClick);
    EXPECT_EQ(window.host.quitRequests, 0);
    form.N2->click();
    EXPECT_EQ(window.host.quitRequests, 1);
}

TEST(FormCreation, GlobalRefersToTheWindowWhileItIsRead) {
    std::vector<TForm1*> seen;
    registerComponentClass("TProbe", [&](TComponent* owner) -> TComponent* {
        seen.push_back(Form1);
        return new TComponent(owner);
    });
    stream::ValueWriter out;
    out.writeSignature();
    for (const char* s : {"TForm1", "Form1"}) out.writeShortString(s);
    out.writeEnd();
    for (const char* s : {"TProbe", "Probe1"}) out.writeShortString(s);
    out.writeEnd();
    out.writeEnd();
    out.writeEnd();
    FixtureForm::description = out.take();
    FakeHost host;
    TApplication application(host, host);
    application.createForm<FixtureForm>(Form1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Form1);
    EXPECT_NE(Form1, nullptr);
    application.destroyForms();
    Form1 = nullptr;
    unregisterComponentClass("TProbe");
}

TEST(FormDestruction, ContainersFirstThenOwnedComponentsLastCreatedFirst) {
    std::vector<std::string> order;
    {
        ShippedWindow window;
        TComponent::destroyObserver = [&](const TComponent& c) {
            if (!c.name().empty()) order.push_back(c.name());
        };
    }
    TComponent::destroyObserver = nullptr;
    // Each component is seen as its own destruction ends, after what it destroys.
    ASSERT_EQ(order.size(), 180u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"RichEdit57", "Image57", "TabSheet57", "RichEdit56"}));
    EXPECT_EQ(std::vector<std::string>(order.end() - 12, order.end()),
              (std::vector<std::string>{"RichEdit2", "Image2", "TabSheet1", "PageControl1", "TreeView1", "Image58",
                                        "Label2", "Label1", "Form1", "N2", "N1", "MainMenu1"}));
}

}  // namespace

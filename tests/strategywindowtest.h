#pragma once
// The strategy window as the player drives it: open it, choose a category, a
// title and a chapter, press Show Strategy, read the reading pane.
#include "testsupport.h"

#include "app/opstartform.h"
#include "core/strategycatalogue.h"
#include "strategy/showarticle.h"
#include "strategy/strategyform.h"

#include <QComboBox>

namespace tw::test {

class StrategyWindowTest : public ProgramTest {
protected:
    void TearDown() override
    {
        setStrategyDataRoot({});
        ProgramTest::TearDown();
    }

    StrategyForm& strategy() { return form<StrategyForm>(); }
    StrategyFormControls& c() { return strategy().ui(); }
    // The player's pick of an entry in an enabled list.
    void pick(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << text.toStdString();
        ASSERT_TRUE(box->isEnabled()) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Opens the window and chooses a category, a title and, when given, a chapter.
    void choose(int category, const QString& title, const QString& chapter = {})
    {
        strategy().Show();
        c().Option1(category)->click();
        pick(c().KeuzeStrategy(category), title);
        if (!chapter.isEmpty())
            pick(c().WalkThrough, chapter);
    }
    void press()
    {
        ASSERT_TRUE(c().ShowCommand->isEnabled());
        c().ShowCommand->click();
    }
    QString pane() { return form<OpstartForm>().storyText(); }
    // The text the article of a file writes, the program's folder included.
    QString articleText(const QString& file)
    {
        const ArticlePtr a = strategyData().article(file);
        EXPECT_TRUE(a) << file.toStdString() << " is not laid down";
        return a ? articlePaneText(*a) : QString();
    }
    void minimiseMainScreen()
    {
        form<OpstartForm>().Show();
        form<OpstartForm>().setWindowState(WindowState::Minimized);
    }
};

} // namespace tw::test

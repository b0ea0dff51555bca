#pragma once
// The main screen "Tornwick": the hub of the program, its reading pane, the
// quote links and the popup menus.
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/mainscreen.h"

#include <QMenu>
#include <QStringList>
#include <QTimer>

struct OpstartControls {
    tw::Frame* Frame2 = nullptr;
    tw::Frame* Frame3 = nullptr;
    tw::Frame* Frame4 = nullptr;
    tw::ControlArray<tw::ImageBox> AgeOfEmpiresLogo;  // 0 the game, 1 the expansion
    tw::PictureBox* Picture1 = nullptr;
    tw::ImageBox* BackGroundImage = nullptr;
    tw::Frame* Frame1 = nullptr;
    tw::TextBox* StoryText = nullptr;
    tw::Label* Label1 = nullptr;  // "View All Quotes"
    tw::Label* Label2 = nullptr;  // "Print All Quotes into file"
    tw::Label* Label3 = nullptr;  // "View A Random Quote"

    tw::CommandButton* AboutCommand = nullptr;
    tw::CommandButton* RoRCommand = nullptr;
    tw::CommandButton* FullTechTreeC = nullptr;
    tw::CommandButton* HotKeys = nullptr;
    tw::CommandButton* ScoreSystem = nullptr;
    tw::CommandButton* CivilizationChooser = nullptr;
    tw::CommandButton* Strategy = nullptr;
    tw::CommandButton* CheatDatabase = nullptr;
    tw::CommandButton* Tips = nullptr;
    tw::CommandButton* RandomSets = nullptr;
    tw::CommandButton* BugCommand = nullptr;
    tw::CommandButton* InfoOnCommand = nullptr;
    tw::CommandButton* ExitCommand = nullptr;

    QTimer* Timer1 = nullptr;  // the links' one-shot colour timer

    // Hidden menus, popped up at the mouse.
    QMenu* MEInfoOn = nullptr;
    QMenu* EMCheats = nullptr;
    QAction* AoECheats = nullptr;
    QAction* RoRCheats = nullptr;
    QMenu* METips = nullptr;
    QAction* AoETips = nullptr;
    QAction* RoRTips = nullptr;
    QMenu* MEFullTechTree = nullptr;
};

class OpstartForm : public tw::FormOf<OpstartControls> {
public:
    OpstartForm();
    ~OpstartForm() override;

    // The quote list, built by the load step.
    QStringList Quotes;

    // The reading pane: every writer goes through these. The pane keeps the
    // exact text it is given.
    void setStoryText(const QString& text);
    void appendStoryText(const QString& text);
    QString storyText();

    // The cheat window in its expansion mode with the first cheat's picture
    // beside it. A failing step throws its run-time error to the caller; the
    // steps before it stay done.
    void ShowRoRCheats();

    // Buttons.
    void AboutCommand_Click();
    void RoRCommand_Click();
    void FullTechTreeC_Click();
    void HotKeys_Click();
    void ScoreSystem_Click();
    void CivilizationChooser_Click();
    void Strategy_Click();
    void CheatDatabase_Click();
    void Tips_Click();
    void RandomSets_Click();
    void BugCommand_Click();
    void InfoOnCommand_Click();
    void ExitCommand_Click();
    // Menu entries.
    void AoECheats_Click();
    void RoRCheats_Click();
    void AoETips_Click();
    void RoRTips_Click();

    // The quote links and the end of their colour flash.
    void Label1_Click();  // "View All Quotes"
    void Label2_Click();  // "Print All Quotes into file"
    void Label3_Click();  // "View A Random Quote"
    void Timer1_Timer();

protected:
    void createControls(OpstartControls& c, tw::FormWindow* w) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

private:
    void hoverLink(tw::Label* link);
    void allQuotesIntoPane();
};

// Makes the main screen the provider of the runtime's main-screen services
// (runtime/mainscreen.h).
void registerMainScreen();

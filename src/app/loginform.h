#pragma once
// The options dialog "Tornwick Login": the program's entry point.
#include "runtime/controls.h"
#include "runtime/form.h"

struct LoginControls {
    tw::Frame* Frame1 = nullptr;
    tw::Label* Label2 = nullptr;
    tw::OptionButton* OptionCursorsYES = nullptr;
    tw::OptionButton* OptionCursorsNO = nullptr;
    tw::Frame* Frame2 = nullptr;
    tw::Label* Label3 = nullptr;
    tw::ComboBox* ComboStartUp = nullptr;
    tw::CommandButton* Command2 = nullptr;
    tw::Frame* Frame3 = nullptr;
    tw::CheckBox* CheckStartThisUp = nullptr;
    tw::CommandButton* Command1 = nullptr;
    tw::CommandButton* Command3 = nullptr;
};

class LoginForm : public tw::FormOf<LoginControls> {
public:
    LoginForm();

    // Writes options.txt from the controls and sets MultipleCursors. A write
    // that fails is reported; false then.
    bool GegOpslaan();
    void Command1_Click();  // "Normal Start"
    void Command2_Click();  // "GO"
    void Command3_Click();  // "End"

    // The nine entries of the quick-start list, in list order.
    static const QStringList& quickStartEntries();

protected:
    void createControls(LoginControls& c, tw::FormWindow* w) override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
};

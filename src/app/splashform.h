#pragma once
// The splash screen: preloads the windows, one step per 500 ms tick, then
// shows the main screen.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QTimer>

#include <functional>

struct SplashControls {
    tw::Label* Status = nullptr;
    QTimer* Timer1 = nullptr;
    tw::ImageBox* Image3 = nullptr;
    tw::ImageBox* Image2 = nullptr;
    tw::ImageBox* Image1 = nullptr;
    tw::LineControl* Line1 = nullptr;
    tw::LineControl* Line2 = nullptr;
};

class frmSplash : public tw::FormOf<SplashControls> {
public:
    frmSplash();

    // One step of the table.
    void Timer1_Timer();

    int LoadStep = 0;

    static constexpr int kLastStep = 19;
    // An unexpected error retries a step at the next tick; after this many
    // attempts the step is given up and the next one runs.
    static constexpr int kMaxAttempts = 3;
    // The status text of a step ("" for steps 0 and 19, which show none).
    static QString statusText(int step);

    // Test seam: runs instead of a step's window load when set.
    std::function<void(int step)> stepLoader;

protected:
    void createControls(SplashControls& c, tw::FormWindow* w) override;
    void Form_Load() override;

private:
    void loadStepWindow(int step);
    int attempts_ = 0;
};

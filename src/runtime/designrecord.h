#pragma once
// The design state of a window's controls, recorded once right after they
// are built and restored on every later load of a window that keeps its
// controls: each property a program or the player can change, put back where
// it differs, so that the controls stand as a fresh build leaves them.
//
// The record holds the window's direct children and every descendant the
// form named (object name), with the menu actions it named; the parts Qt
// builds inside a control are the control's own business. It covers labels,
// text boxes, pictures, frames and plain buttons; a control with a choice of
// its own (check box, option button, list, drop-down list, slider, editor)
// cannot be recorded.
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QAction;

namespace tw {

class DesignRecord {
public:
    void take(QWidget* window);
    void restore() const;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        bool hidden = false;
        bool disabled = false;
        QString toolTip;
        bool ownPalette = false;
        QPalette palette;
        bool ownFont = false;
        QFont font;
        bool ownCursor = false;
        QCursor cursor;
        QString text;     // a label's caption, a text box's text, a button's caption
        QPixmap picture;  // a picture's
    };
    struct Action {
        QPointer<QAction> action;
        QString text;
        bool visible = true;
        bool enabled = true;
    };
    static void restore(const Control& c);

    std::vector<Control> controls_;
    std::vector<Action> actions_;
};

} // namespace tw

#pragma once
// The design state of a window's controls, recorded once right after they
// are built and restored on every later load of a window that keeps its
// controls: each property a program or the player can change, put back where
// it differs, so that the controls stand as a fresh build leaves them.
//
// The record holds every control of the window: the widgets placed in the
// window or in a container (a plain widget, a frame, a picture box), with the
// menu actions the form named. The parts Qt builds inside a control (a text
// box's scroll bars, a menu bar's buttons) are the control's own business.
// It covers labels, text boxes, pictures, frames, menu bars and plain
// buttons; a control with state of its own beyond these (a check box,
// option button, list, drop-down list, slider or editor, a line or a
// shape) cannot be recorded.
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

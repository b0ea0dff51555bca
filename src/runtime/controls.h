#pragma once
// Controls with the behaviour the window tables expect: labels that are
// plain text and transparent, images that stretch or take their picture's
// size, option buttons and check boxes whose mouse-down runs before the
// click, text boxes that keep their exact text, lines, shapes and control
// arrays. Handlers are plain std::function members; a run-time error that
// escapes one is reported as unexpected (never crosses into the toolkit).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "art.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class QTextLayout;

namespace tw {

// A text drawn in a rectangle as QPainter::drawText(rect, flags, text) draws
// it, from a layout kept while the same text, font, size and flags are drawn
// again: a control that paints an unchanged text shapes it once.
class KeptText {
public:
    KeptText();
    ~KeptText();
    void draw(QPainter& p, const QRect& rect, int flags, const QString& text);

private:
    bool keeps(const QPainter& p, int flags, const QString& text) const;
    QString text_;
    QFont font_;
    QSize size_;
    int flags_ = 0;
    int dpi_ = 0;  // the device's, which sizes the font's letters
    std::unique_ptr<QTextLayout> layout_;
    qreal width_ = 0, height_ = 0;
};

using MouseHandler = std::function<void(Qt::MouseButton button, QPoint pos)>;
using MoveHandler = std::function<void(QPoint pos)>;
using Handler = std::function<void()>;

// Mouse hooks shared by the controls below; one event filter per control
// forwards its mouse events to them.
struct MouseHooks {
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    MoveHandler onMouseMove;  // set it with watchMouseMoves()
    Handler onClick;          // left press and release inside (labels, images, pictures)
    Handler onDblClick;
};

// Turns on mouse tracking and sets the move handler; the control then
// accepts every move over it, so its parent does not see them.
template <class W>
void watchMouseMoves(W* w, MoveHandler fn)
{
    w->hooks.onMouseMove = std::move(fn);
    w->setMouseTracking(true);
}

// Runs onMove on every mouse move the window itself receives: moves over its
// free area, and moves no control under the mouse took.
void watchWindowMoves(QWidget* window, Handler onMove);

// The text shown for a caption, a message or a text box: each CR LF, LF CR, lone CR or
// lone LF is one line break.
QString shownLineBreaks(const QString& text);

// A label: plain text, transparent, word-wrapped unless auto-sized.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    // Sized to its text (on every caption change).
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void setUnderline(bool on);
    bool underline() const { return font().underline(); }
    MouseHooks hooks;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool autoSize_ = false;
    KeptText shown_;
};

// An image: shows its picture stretched to its size, or takes the picture's
// size when not stretched. picture() returns the picture as set, so a copy
// keeps its cache key.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent, bool stretch = false);
    void setPicture(const QPixmap& picture);
    // The same for a built-in picture drawn when it is first shown or read.
    void setPicture(const DeferredArt& art);
    const QPixmap& picture() const { return picture_.get(); }
    bool stretch() const { return stretch_; }
    // A picture box's background and border (an image has none).
    void setBackground(const QColor& color);
    void setBorder(bool on) { border_ = on; update(); }
    // Sized to its picture (picture box AutoSize).
    void setAutoSize(bool on) { autoSize_ = on; }
    MouseHooks hooks;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    LazyPicture picture_;
    QColor background_;
    bool stretch_;
    bool border_ = false;
    bool autoSize_ = false;
};
using PictureBox = ImageBox;

// A command button; a picture button shows its picture centred.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent, const QString& caption = {});
    void setPicture(const QPixmap& picture);
    MouseHooks hooks;  // onClick runs on clicked()
};

// A command button placed in twips inside parent; a click runs onClick.
CommandButton* commandButton(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                             Handler onClick);

// A check box: a change of value raises onClick (a program's change too);
// setting the value it already has raises nothing. Right and middle presses
// reach onMouseDown.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent, const QString& caption = {});
    void setValue(bool ticked) { setChecked(ticked); }
    bool value() const { return isChecked(); }
    void setStrikeThrough(bool on);
    bool strikeThrough() const { return font().strikeOut(); }
    MouseHooks hooks;
};

// An option button: becoming selected raises onClick (a program's change
// too); the buttons in one container form one group. A left press runs
// onMouseDown before the click; right and middle presses select nothing.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent, const QString& caption = {});
    // True selects (and deselects the others); false deselects this one alone.
    void setValue(bool selected);
    bool value() const { return isChecked(); }
    MouseHooks hooks;
};

// A frame with an optional caption on its top edge, holding controls, opaque
// in the button-face colour.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent, const QString& caption = {});
    MouseHooks hooks;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The caption's width, measured again only when the caption or the font changes.
    int captionWidth(const QString& shown);
    QString measuredCaption_;
    QFont measuredFont_;
    int captionWidth_ = 0;
    KeptText caption_;
};

// The button-face colour of frames and plain controls.
QColor buttonFace();

// A text box that keeps its exact text (CR LF, lone CR) in a model string.
// The widget shows it read-only or editable, wrapped; every write scrolls to
// the top. Never read the widget back.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, bool readOnly = true);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // Adds to the end; the same as setText(text() + more), without laying
    // out the text already shown again.
    void appendText(const QString& more);
    // While held, writes change the text alone; on release the box shows its
    // last text, as the last write would have shown it (see HeldTexts).
    void hold() { held_ = true; }
    void release();
    MouseHooks hooks;

private:
    void display(const QString& shown);
    QString text_;
    bool held_ = false;
    bool written_ = false;  // written while held
};

// Holds text boxes for a run of writes (a window's fill, which may write a
// text again that it wrote before): each shows its text once, at the end.
class HeldTexts {
public:
    HeldTexts(std::initializer_list<TextBox*> boxes);
    ~HeldTexts();
    HeldTexts(const HeldTexts&) = delete;
    HeldTexts& operator=(const HeldTexts&) = delete;

private:
    std::vector<TextBox*> boxes_;
};

// Holds a menu bar for a run of changes to its entries (a window's fill):
// the bar lays its entries out once, at the end, instead of after each change.
class HeldMenuBar : public QObject {
public:
    explicit HeldMenuBar(QMenuBar* bar);
    ~HeldMenuBar() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QMenuBar* bar_;
    bool changed_ = false;
};

// A drop-down list that keeps its own width and shows every text whole: its
// open list is as wide as its widest entry, and a chosen entry wider than the
// box is drawn in a smaller size of the box's font.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    void showPopup() override;
    // The width the open list needs for its widest entry, in pixels.
    int popupWidthNeeded() const;
    // Where the chosen entry stands in the box, and the font it is drawn in.
    QRect valueArea() const;
    QFont valueFont() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A list box whose entries show whole at its design width: no horizontal
// scroll bar for an entry that only its right-hand padding makes too wide.
void showEntriesWhole(QListWidget* list);

// A line from (x1, y1) to (x2, y2) in its container's twips.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color, int width = 1);
    void setEnds(int x1, int y1, int x2, int y2);
    QLine ends() const;  // in twips
    void setColor(const QColor& color) { color_ = color; update(); }
    void setLineWidth(int w) { width_ = w; setEnds(x1_, y1_, x2_, y2_); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int x1_, y1_, x2_, y2_;
    QColor color_;
    int width_;
};

// A rectangle frame drawn around a place (the tree's item frames).
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget* parent);
    void setBorderWidth(int w) { borderWidth_ = w; update(); }
    int borderWidth() const { return borderWidth_; }
    void setBorderStyle(Qt::PenStyle s) { style_ = s; update(); }
    Qt::PenStyle borderStyle() const { return style_; }
    void setBorderColor(const QColor& c) { color_ = c; update(); }
    QColor borderColor() const { return color_; }
    // A dotted style is drawn only at width 1 (2 pixels on, 3 off); a wider
    // border is solid.
    Qt::PenStyle drawnStyle() const { return borderWidth_ > 1 ? Qt::SolidLine : style_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int borderWidth_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
    QColor color_ = Qt::black;
};

// Like controls under one name, by index (indexes may have gaps).
template <class T>
class ControlArray {
public:
    void set(int index, T* control) { items_[index] = control; }
    bool contains(int index) const { return items_.count(index) != 0; }
    // Throws "Subscript out of range" for an index that does not exist.
    T* operator()(int index) const;
    T* operator[](int index) const { return (*this)(index); }
    int count() const { return int(items_.size()); }
    int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, T*> items_;
};

void throwSubscriptOutOfRange();

template <class T>
T* ControlArray<T>::operator()(int index) const
{
    auto it = items_.find(index);
    if (it == items_.end())
        throwSubscriptOutOfRange();
    return it->second;
}

// Sorted lists: the order of a sorted list box or drop-down list (letter case
// ignored).
bool listLess(const QString& a, const QString& b);
int addItemSorted(QComboBox* box, const QString& item);
int addItemSorted(QListWidget* box, const QString& item);
// The text of a drop-down list: the chosen entry, "" when none is chosen.
QString comboText(const QComboBox* box);

// A font by family and points.
QFont makeFont(const QString& family, double points, bool bold = false);

} // namespace tw

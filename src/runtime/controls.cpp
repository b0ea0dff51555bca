#include "controls.h"

#include "core/errors.h"
#include "msgbox.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextCursor>

#include <algorithm>

namespace tw {

namespace {

void callSafely(const Handler& fn)
{
    if (fn)
        safely(fn);
}

// How a control's own handling and its hooks meet.
enum class MouseKind {
    Caption,  // a label: the hooks after its own release and double click
    Picture,  // an image: presses, releases and double clicks are the hooks' alone
    Button,   // command, check and option buttons: a move reaches the hook, then the button
    Frame,    // a frame: a watched move is the hook's alone
    Text,     // a text box: moves only, over the box and its text area
};

// Forwards the mouse events of one control to its hooks. A double click
// reaches the mouse-down hook as the control's own press does.
class MouseForwarder : public QObject {
public:
    MouseForwarder(QWidget* control, MouseHooks& hooks, MouseKind kind)
        : QObject(control), control_(control), hooks_(hooks), kind_(kind)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            return press(static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonDblClick:
            return doubleClick(watched, static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonRelease:
            return release(watched, static_cast<QMouseEvent*>(e));
        case QEvent::MouseMove:
            return move(static_cast<QMouseEvent*>(e));
        default:
            return false;
        }
    }

private:
    void down(QMouseEvent* e)
    {
        if (hooks_.onMouseDown) {
            const Qt::MouseButton b = e->button();
            const QPoint pos = e->position().toPoint();
            safely([&] { hooks_.onMouseDown(b, pos); });
        }
    }

    void up(QMouseEvent* e)
    {
        if (hooks_.onMouseUp) {
            const Qt::MouseButton b = e->button();
            const QPoint pos = e->position().toPoint();
            safely([&] { hooks_.onMouseUp(b, pos); });
        }
        if (e->button() == Qt::LeftButton && control_->rect().contains(e->position().toPoint()))
            callSafely(hooks_.onClick);
    }

    // True: the event is the hooks' alone.
    bool press(QMouseEvent* e)
    {
        if (kind_ == MouseKind::Text)
            return false;
        down(e);
        if (kind_ != MouseKind::Picture)
            return false;
        e->accept();
        return true;
    }

    bool doubleClick(QObject* watched, QMouseEvent* e)
    {
        switch (kind_) {
        case MouseKind::Picture:
            callSafely(hooks_.onDblClick);
            e->accept();
            return true;
        case MouseKind::Caption:
            down(e);
            watched->event(e);
            callSafely(hooks_.onDblClick);
            return true;
        case MouseKind::Button:
        case MouseKind::Frame:
            down(e);
            return false;
        case MouseKind::Text:
            return false;
        }
        return false;
    }

    bool release(QObject* watched, QMouseEvent* e)
    {
        switch (kind_) {
        case MouseKind::Picture:
            up(e);
            e->accept();
            return true;
        case MouseKind::Caption:
            watched->event(e);
            up(e);
            return true;
        default:
            return false;
        }
    }

    bool move(QMouseEvent* e)
    {
        if (!hooks_.onMouseMove)
            return false;
        const QPoint pos = e->position().toPoint();
        safely([&] { hooks_.onMouseMove(pos); });
        e->accept();
        // A button or a text box sees the move too (and passes it on when idle).
        return kind_ != MouseKind::Button && kind_ != MouseKind::Text;
    }

    QWidget* control_;
    MouseHooks& hooks_;
    MouseKind kind_;
};

class WindowMoves : public QObject {
public:
    WindowMoves(QWidget* window, Handler onMove) : QObject(window), onMove_(std::move(onMove))
    {
        window->setMouseTracking(true);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove && watched == parent())
            callSafely(onMove_);
        return false;
    }

private:
    Handler onMove_;
};

} // namespace

void watchWindowMoves(QWidget* window, Handler onMove)
{
    new WindowMoves(window, std::move(onMove));
}

QString shownLineBreaks(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            shown.append(u'\n');
            const QChar pair = c == u'\r' ? u'\n' : u'\r';
            if (i + 1 < n && text.at(i + 1) == pair)
                ++i;
        } else {
            shown.append(c);
        }
    }
    return shown;
}

// ------------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& caption) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(false);
    setText(caption);
    new MouseForwarder(this, hooks, MouseKind::Caption);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    setWordWrap(!on);
    if (on)
        adjustSize();
}

void Label::setUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
    if (autoSize_)
        adjustSize();
}

// ---------------------------------------------------------------- ImageBox

ImageBox::ImageBox(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch)
{
    new MouseForwarder(this, hooks, MouseKind::Picture);
}

void ImageBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    if ((!stretch_ || autoSize_) && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

void ImageBox::setBackground(const QColor& color)
{
    background_ = color;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (background_.isValid())
        p.fillRect(rect(), background_);
    if (!picture_.isNull()) {
        if (stretch_)
            p.drawPixmap(rect(), picture_);
        else
            p.drawPixmap(0, 0, picture_);
    }
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ----------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { callSafely(hooks.onClick); });
    new MouseForwarder(this, hooks, MouseKind::Button);
}

CommandButton* commandButton(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                             Handler onClick)
{
    auto* b = new CommandButton(parent, caption);
    place(b, left, top, width, height);
    b->hooks.onClick = std::move(onClick);
    return b;
}

void CommandButton::setPicture(const QPixmap& picture)
{
    setIcon(QIcon(picture));
    setIconSize(picture.deviceIndependentSize().toSize());
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this](bool) { callSafely(hooks.onClick); });
    new MouseForwarder(this, hooks, MouseKind::Button);
}

void CheckBox::setStrikeThrough(bool on)
{
    QFont f = font();
    f.setStrikeOut(on);
    setFont(f);
}

// ------------------------------------------------------------ OptionButton

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent)
{
    // A selection raises the click, whoever makes it; a click on the button
    // that is already selected raises it too.
    auto serial = std::make_shared<std::pair<int, int>>(0, -1);
    connect(this, &QRadioButton::toggled, this, [this, serial](bool on) {
        if (on) {
            ++serial->first;
            callSafely(hooks.onClick);
        }
    });
    connect(this, &QRadioButton::pressed, this, [serial] { serial->second = serial->first; });
    connect(this, &QRadioButton::clicked, this, [this, serial] {
        if (serial->second == serial->first)
            callSafely(hooks.onClick);
        serial->second = -1;
    });
    new MouseForwarder(this, hooks, MouseKind::Button);
}

void OptionButton::setValue(bool selected)
{
    if (selected) {
        setChecked(true);
        return;
    }
    if (!isChecked())
        return;
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

// ------------------------------------------------------------------- Frame

QColor buttonFace()
{
    return QColor(212, 208, 200);
}

Frame::Frame(QWidget* parent, const QString& caption) : QGroupBox(caption, parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, buttonFace());
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    new MouseForwarder(this, hooks, MouseKind::Frame);
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString caption = title();
    const int top = caption.isEmpty() ? 0 : fm.height() / 2;
    const QRect edge = rect().adjusted(0, top, -1, -1);
    // An etched edge: a shadow line with a light line inside it.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(edge.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(edge.adjusted(1, 1, 0, 0));
    if (!caption.isEmpty()) {
        const QString shown = QString(caption).remove(u'&');
        const int w = fm.horizontalAdvance(shown) + 4;
        const QRect box(6, 0, std::min(w, width() - 8), fm.height());
        p.fillRect(box, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
}

// ----------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, bool readOnly) : QPlainTextEdit(parent)
{
    setReadOnly(readOnly);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
    // Moves over the text area reach the box through its viewport.
    viewport()->installEventFilter(new MouseForwarder(this, hooks, MouseKind::Text));
}

void TextBox::setText(const QString& text)
{
    text_ = text;
    setPlainText(shownLineBreaks(text_));
    verticalScrollBar()->setValue(0);
}

void TextBox::appendText(const QString& more)
{
    // A line-break pair split between the two parts shows as one break: show it all anew.
    const bool splitPair = (text_.endsWith(u'\r') && more.startsWith(u'\n')) ||
                           (text_.endsWith(u'\n') && more.startsWith(u'\r'));
    if (text_.isEmpty() || splitPair) {
        setText(text_ + more);
        return;
    }
    text_ += more;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(shownLineBreaks(more));
    verticalScrollBar()->setValue(0);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

int ComboBox::popupWidthNeeded() const
{
    QAbstractItemView* v = view();
    const int entries = v->sizeHintForColumn(modelColumn());
    return std::max(0, entries) + 2 * v->frameWidth() + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void ComboBox::showPopup()
{
    view()->setMinimumWidth(popupWidthNeeded());
    QComboBox::showPopup();
}

QRect ComboBox::valueArea() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
}

QFont ComboBox::valueFont() const
{
    QFont f = font();
    const int room = valueArea().width();
    while (QFontMetrics(f).horizontalAdvance(currentText()) > room && f.pointSizeF() > 6)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

void ComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.currentText = currentText();
    p.setFont(valueFont());
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void showEntriesWhole(QListWidget* list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
}

// ------------------------------------------------------------- LineControl

LineControl::LineControl(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color, int width)
    : QWidget(parent), color_(color), width_(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(x1, y1, x2, y2);
}

void LineControl::setEnds(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int pad = std::max(1, width_);
    const QRect r = QRect(QPoint(px(std::min(x1, x2)), px(std::min(y1, y2))),
                          QPoint(px(std::max(x1, x2)), px(std::max(y1, y2))))
                        .adjusted(-pad, -pad, pad, pad);
    setGeometry(r);
    update();
}

QLine LineControl::ends() const
{
    return QLine(x1_, y1_, x2_, y2_);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(color_, width_));
    const QPoint origin = pos();
    p.drawLine(QPoint(px(x1_), px(y1_)) - origin, QPoint(px(x2_), px(y2_)) - origin);
}

// ------------------------------------------------------------ ShapeControl

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(color_, borderWidth_, drawnStyle());
    // A thin dotted frame in dashes and gaps long enough to tell from a full
    // frame at a glance.
    if (drawnStyle() == Qt::DotLine)
        pen.setDashPattern({2, 3});
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    const int inset = borderWidth_ / 2;
    p.drawRect(rect().adjusted(inset, inset, -inset - (borderWidth_ % 2), -inset - (borderWidth_ % 2)));
}

// ------------------------------------------------------------------ misc

void throwSubscriptOutOfRange()
{
    raiseError(ErrSubscriptOutOfRange);
}

bool listLess(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

int addItemSorted(QComboBox* box, const QString& item)
{
    // A first item would become the chosen one: keep "nothing chosen".
    const bool noneChosen = box->currentIndex() < 0;
    int i = 0;
    while (i < box->count() && !listLess(item, box->itemText(i)))
        ++i;
    box->insertItem(i, item);
    if (noneChosen)
        box->setCurrentIndex(-1);
    return i;
}

int addItemSorted(QListWidget* box, const QString& item)
{
    int i = 0;
    while (i < box->count() && !listLess(item, box->item(i)->text()))
        ++i;
    box->insertItem(i, item);
    return i;
}

QString comboText(const QComboBox* box)
{
    return box->currentIndex() < 0 ? QString() : box->currentText();
}

QFont makeFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace tw

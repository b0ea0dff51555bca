#include "controls.h"

#include "core/errors.h"
#include "msgbox.h"
#include "style.h"
#include "twips.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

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
    // Without a CR every break is a lone LF already.
    if (!text.contains(u'\r'))
        return text;
    const qsizetype n = text.size();
    const QChar* s = text.constData();
    QString shown;
    shown.reserve(n);
    qsizetype run = 0;  // the start of the text since the last break
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (c != u'\r' && c != u'\n')
            continue;
        shown.append(s + run, i - run);
        shown.append(u'\n');
        const QChar pair = c == u'\r' ? u'\n' : u'\r';
        if (i + 1 < n && s[i + 1] == pair)
            ++i;
        run = i + 1;
    }
    shown.append(s + run, n - run);
    return shown;
}

// ---------------------------------------------------------------- KeptText

KeptText::KeptText() = default;
KeptText::~KeptText() = default;

bool KeptText::keeps(const QPainter& p, int flags, const QString& text) const
{
    // The plain cases: left to right, no mnemonics, tabs, justification or
    // lines drawn through the letters, no spaces ending a line laid out
    // without wrapping.
    constexpr int kPlain = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine |
                           Qt::TextWordWrap | Qt::TextDontClip | Qt::TextExpandTabs;
    const QFont& f = p.font();
    if ((flags & ~kPlain) || (flags & Qt::AlignJustify) ||
        p.layoutDirection() != Qt::LeftToRight || f.underline() || f.overline() || f.strikeOut() ||
        text.contains(u'\t') || text.contains(QChar(0x9c)) || text.isRightToLeft())
        return false;
    if (!(flags & Qt::TextWordWrap)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text.at(i).isSpace() && (i + 1 == text.size() || text.at(i + 1) == u'\n' || text.at(i + 1) == u'\r'))
                return false;
    }
    return true;
}

void KeptText::draw(QPainter& p, const QRect& r, int flags, const QString& text)
{
    if (text.isEmpty() || p.pen().style() == Qt::NoPen)
        return;
    if (!keeps(p, flags, text)) {
        p.drawText(r, flags, text);
        return;
    }
    if (!(flags & Qt::AlignHorizontal_Mask))
        flags |= Qt::AlignLeft;
    const bool wordWrap = flags & Qt::TextWordWrap;
    const bool clips = !(flags & Qt::TextDontClip);
    const int dpi = p.device() ? p.device()->logicalDpiY() : 0;
    if (!layout_ || text != text_ || p.font() != font_ || r.size() != size_ || flags != flags_ || dpi != dpi_) {
        // As QPainter lays out a text in a rectangle: breaks become line
        // separators (spaces on a single line), lines on whole pixels one
        // leading apart, no more lines than the rectangle holds.
        QString shown = text;
        const bool singleLine = flags & Qt::TextSingleLine;
        for (QChar& c : shown) {
            if (c == u'\r' || (singleLine && c == u'\n'))
                c = u' ';
            else if (c == u'\n')
                c = QChar::LineSeparator;
        }
        layout_ = std::make_unique<QTextLayout>(shown, p.font());
        QTextOption option = layout_->textOption();
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        const qreal lineWidth = wordWrap ? std::max<qreal>(0, r.width()) : 0x01000000;
        const qreal leading = QFontMetricsF(p.font()).leading();
        qreal height = -leading, width = 0;
        layout_->beginLayout();
        for (;;) {
            QTextLine line = layout_->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            height += leading;
            height = std::ceil(height);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = std::max(width, line.naturalTextWidth());
            if (clips && height >= r.height())
                break;
        }
        layout_->endLayout();
        width_ = width;
        height_ = height;
        text_ = text;
        font_ = p.font();
        size_ = r.size();
        flags_ = flags;
        dpi_ = dpi;
    }
    qreal x = 0, y = 0;
    if (flags & Qt::AlignBottom)
        y = r.height() - height_;
    else if (flags & Qt::AlignVCenter)
        y = (r.height() - height_) / 2;
    if (flags & Qt::AlignRight)
        x = r.width() - width_;
    else if (flags & Qt::AlignHCenter)
        x = (r.width() - width_) / 2;
    const bool clip = clips && !QRectF(r).contains(QRectF(r.x() + x, r.y() + y, width_, height_));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        qreal lineX = 0;
        if (flags & Qt::AlignRight)
            lineX = r.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            lineX = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(&p, QPointF(r.x() + lineX, r.y() + y));
    }
    if (clip)
        p.restore();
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

void Label::paintEvent(QPaintEvent* e)
{
    // QLabel's plain text, drawn from a kept layout: no frame, margin or
    // indent, enabled, read left to right.
    const QString& shown = text();
    if (!isEnabled() || frameShape() != QFrame::NoFrame || margin() != 0 || indent() > 0 || shown.isRightToLeft() ||
        !pixmap().isNull() || layoutDirection() != Qt::LeftToRight) {
        QLabel::paintEvent(e);
        return;
    }
    if (shown.isEmpty())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().brush(foregroundRole()), p.pen().widthF()));
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextExpandTabs |
                      (wordWrap() ? int(Qt::TextWordWrap) : 0);
    shown_.draw(p, contentsRect(), flags, shown);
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
    picture_.set(picture);
    if ((!stretch_ || autoSize_) && !picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    update();
}

void ImageBox::setPicture(const DeferredArt& art)
{
    picture_.set(art);
    if ((!stretch_ || autoSize_) && !art.isNull())
        resize(art.size());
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
    if (const QPixmap& shown = picture(); !shown.isNull()) {
        if (stretch_)
            p.drawPixmap(rect(), shown);
        else
            p.drawPixmap(0, 0, shown);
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

int Frame::captionWidth(const QString& shown)
{
    if (shown != measuredCaption_ || font() != measuredFont_) {
        captionWidth_ = QFontMetrics(font()).horizontalAdvance(shown);
        measuredCaption_ = shown;
        measuredFont_ = font();
    }
    return captionWidth_;
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString caption = title();
    const int top = caption.isEmpty() ? 0 : fm.height() / 2;
    const QRect edge = rect().adjusted(0, top, -1, -1);
    // An etched edge: a shadow line with a light line inside it.
    outline(p, edge, QColor(128, 128, 128));
    outline(p, edge.translated(1, 1), Qt::white);
    if (!caption.isEmpty()) {
        const QString shown = QString(caption).remove(u'&');
        const int w = captionWidth(shown) + 4;
        const QRect box(6, 0, std::min(w, width() - 8), fm.height());
        p.fillRect(box, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        caption_.draw(p, box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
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
    // Each paragraph keeps its shaped text once laid out: placing the
    // cursor, painting and a change of focus read it instead of shaping
    // the text again. (The change reaches the paragraphs before the layout.)
    QTextDocument* doc = document();
    connect(doc, &QTextDocument::contentsChange, this, [doc](int from, int, int added) {
        const QTextBlock last = doc->findBlock(from + added);
        for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
            b.layout()->setCacheEnabled(true);
            if (b == last)
                break;
        }
    });
    // Moves over the text area reach the box through its viewport.
    viewport()->installEventFilter(new MouseForwarder(this, hooks, MouseKind::Text));
}

void TextBox::setText(const QString& text)
{
    text_ = text;
    if (held_) {
        written_ = true;
        return;
    }
    display(shownLineBreaks(text_));
}

void TextBox::release()
{
    held_ = false;
    if (!std::exchange(written_, false))
        return;
    const QString shown = shownLineBreaks(text_);
    if (document()->toPlainText() != shown) {
        display(shown);
        return;
    }
    // The same text: shown from the top with nothing selected, as a write leaves it.
    const QTextCursor cursor = textCursor();
    if (cursor.position() != 0 || cursor.hasSelection())
        setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
}

HeldTexts::HeldTexts(std::initializer_list<TextBox*> boxes) : boxes_(boxes)
{
    for (TextBox* b : boxes_)
        b->hold();
}

HeldTexts::~HeldTexts()
{
    for (TextBox* b : boxes_)
        b->release();
}

HeldMenuBar::HeldMenuBar(QMenuBar* bar) : bar_(bar)
{
    bar_->installEventFilter(this);
}

HeldMenuBar::~HeldMenuBar()
{
    bar_->removeEventFilter(this);
    const QList<QAction*> actions = bar_->actions();
    if (changed_ && !actions.isEmpty()) {
        // One change for all: the bar lays out every entry anew whatever the change.
        QActionEvent e(QEvent::ActionChanged, actions.first());
        QCoreApplication::sendEvent(bar_, &e);
    }
}

bool HeldMenuBar::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == bar_ && e->type() == QEvent::ActionChanged) {
        changed_ = true;
        return true;
    }
    return false;
}

void TextBox::display(const QString& shown)
{
    // What setPlainText does (the text anew, the cursor at its start, nothing
    // selected, not modified), without laying out a paragraph that the new
    // text's layout then drops: setPlainText selects the whole text to give
    // it one format, and a cursor left at the old text's end would be
    // measured in the new text's last paragraph.
    QTextDocument* doc = document();
    QTextCursor stay(doc);
    stay.setKeepPositionOnInsert(true);
    setTextCursor(stay);
    doc->setPlainText(shown);
    doc->setModified(false);
    setTextCursor(QTextCursor(doc));
    verticalScrollBar()->setValue(0);
}

void TextBox::appendText(const QString& more)
{
    if (held_) {
        text_ += more;
        written_ = true;
        return;
    }
    // A line-break pair split between the two parts shows as one break: show it all anew.
    const bool splitPair = (text_.endsWith(u'\r') && more.startsWith(u'\n')) ||
                           (text_.endsWith(u'\n') && more.startsWith(u'\r'));
    if (text_.isEmpty() || splitPair) {
        setText(text_ + more);
        return;
    }
    text_ += more;
    // Placed inside an edit block, the cursor does not lay out the last
    // paragraph to find its place on the screen.
    QTextCursor end(document());
    end.beginEditBlock();
    end.setPosition(document()->characterCount() - 1);
    end.insertText(shownLineBreaks(more));
    end.endEditBlock();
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

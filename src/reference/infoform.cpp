/*
 * Fills the information window for the unit, building or technology named in its caption. Each
 * activation runs fill(), which puts the controls back to their first state, works out the
 * civilization and then looks the subject up in several tables; a row found becomes a list of
 * writes that applyWrites carries out on controls found by name. createControls therefore
 * registers names and design places that the rest relies on. The civilization and its properties
 * must be set before the rows run, since rows are built from them, and later writes replace
 * earlier ones.
 */
#include "infoform.h"

#include "chooserview.h"
#include "fulltechtree.h"
#include "gatheringratesform.h"
#include "resourcesform.h"

#include "core/errors.h"
#include "core/infomenus.h"
#include "runtime/art.h"
#include "runtime/buildingsform.h"
#include "runtime/cursors.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

using namespace tw;
using namespace tw::info;

namespace {

constexpr int kMenuTwips = 300;  // the menu bar; the body starts below it
constexpr int kBodyWidth = 6825, kBodyHeight = 8085;

// The subject travels in the window's caption behind this prefix, and InfoSubject cuts off exactly
// this many characters. Whoever opens the window has to keep the prefix, trailing space included.
const QString kCaption = QStringLiteral("Information on ");

// w and h are twips, normally the size of the control that shows the picture.
QPixmap art(const char* name, int w, int h)
{
    return artPicture(QString::fromLatin1(name), twipsSize(w, h));
}

QCursor buildingPictureCursor()
{
    // Made on first use, because a pixmap needs the running application. The hot spot is at pixel
    // 2, 2, near the top left corner.
    static const QCursor cursor(artPicture(QStringLiteral("cursor/building"), QSize(32, 32)), 2, 2);
    return cursor;
}

// A value on the cost bar or the statistics panel: white, and the palette's
// shades for dark grounds.
Label* whiteLabel(QWidget* parent, const QString& caption, const QString& tip)
{
    auto* l = new Label(parent, caption);
    standsOnDark(l);
    setForeColor(l, White);
    l->setToolTip(tip);
    return l;
}

// Runs step; a missing folder shows its error, any other failure the text otherwise.
void reportingMissingFolder(const std::function<void()>& step, const QString& otherwise)
{
    // Whatever step did before it failed stays done, so a fill that breaks off leaves the window
    // partly filled. Exceptions that are neither of the two types pass on to the caller.
    try {
        step();
    } catch (const RuntimeError& e) {
        if (e.number() == ErrPathNotFound)
            msgBox(QStringLiteral("Error: ") + e.description(), MsgButtons::OkOnly, MsgIcon::Critical);
        else
            msgBox(otherwise, MsgButtons::OkOnly, MsgIcon::None);
    } catch (const std::exception&) {
        msgBox(otherwise, MsgButtons::OkOnly, MsgIcon::None);
    }
}

} // namespace

// The client height is the body plus the menu strip, 8085 + 300 = 8385.
InfoForm::InfoForm()
    : FormOf(FormStyle{.caption = kCaption,
                       .border = BorderStyle::FixedToolWindow,
                       .showInTaskbar = false,
                       .start = StartPosition::Manual,
                       .left = 2610,
                       .top = 660,
                       .clientWidth = kBodyWidth,
                       .clientHeight = kBodyHeight + kMenuTwips,
                       .opening = {.at = OpeningAt::Activate, .mainScreenPicture = true},
                       .keepControls = true})
{
}

void InfoForm::controlsReturned()
{
    // The saved state and the flag have to be cleared together. With filled still true,
    // startFromLayout would look up entries that are gone, get empty ones and blank the texts.
    auto& c = ui();
    c.beforeFill.clear();
    c.filled = false;
}

// --------------------------------------------------------------- controls

void InfoForm::createControls(InfoFormControls& c, FormWindow* w)
{
    // Registers a control under the name that table rows use for it. Coordinates count from the
    // control's parent, and the place noted here is the one Offset writes start from. A name used
    // twice would replace the first control in the lookup.
    auto name = [&c](const QString& n, QWidget* widget, int l, int t, int wd, int ht) {
        place(widget, l, t, wd, ht);
        c.byName.insert(n, widget);
        c.designPlace.insert(n, QRect(l, t, wd, ht));
        widget->setObjectName(n);
    };

    c.menuBar = new QMenuBar(w);
    // Where the system has a global menu bar, as on macOS, Qt would move the entries out of the
    // window; this keeps them in the strip reserved for them.
    c.menuBar->setNativeMenuBar(false);
    place(c.menuBar, 0, 0, kBodyWidth, kMenuTwips);
    c.SpeedUnit = c.menuBar->addAction(QStringLiteral("Speed of Unit ..."));
    c.SpeedUnit->setObjectName(QStringLiteral("SpeedUnit"));
    QObject::connect(c.SpeedUnit, &QAction::triggered, w, [this] { safely([this] { SpeedUnit_Click(); }); });
    c.MEMoreInformationSpecial = c.menuBar->addAction(QStringLiteral("&Special ..."));
    c.MEMoreInformationSpecial->setObjectName(QStringLiteral("MEMoreInformationSpecial"));
    QObject::connect(c.MEMoreInformationSpecial, &QAction::triggered, w,
                     [this] { safely([this] { MEMoreInformationSpecial_Click(); }); });
    c.METijdProduction = c.menuBar->addAction(QStringLiteral("Time "));
    c.METijdProduction->setObjectName(QStringLiteral("METijdProduction"));
    // This entry only displays text: it is disabled and has no handler connected.
    c.METijdProduction->setEnabled(false);

    // Everything below the menu bar is a child of this widget, so syncMenuBar can shift it all
    // with a single move.
    c.body = new QWidget(w);
    place(c.body, 0, kMenuTwips, kBodyWidth, kBodyHeight);
    QWidget* b = c.body;

    // The cost bar.
    c.Image1 = new ImageBox(b);
    name(QStringLiteral("Image1"), c.Image1, 0, 0, 15360, 300);
    c.Image1->setPicture(art("info/cost bar", 15360, 300));
    const char* costNames[] = {"Wood", "Food", "Gold", "Stone"};
    const int costLeft[] = {500, 1500, 2500, 3480};
    const int costTop[] = {25, 25, 25, 30};
    Label** costs[] = {&c.Wood, &c.Food, &c.Gold, &c.Stone};
    // The four arrays run in step, and costs points at the struct's own fields, so each pass fills
    // one of them. The zeros are the first state that startFromLayout saves, so a cost that no row
    // writes reads 0.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::fromLatin1(costNames[i]);
        *costs[i] = whiteLabel(b, QStringLiteral("0"), QStringLiteral("Cost in %1.").arg(n.toLower()));
        // Wide enough for four digits; the next resource sign stands further right.
        name(n, *costs[i], costLeft[i], costTop[i], 600, 255);
    }
    c.Age = whiteLabel(b, QStringLiteral("Bronze Age"), QStringLiteral("Age the unit, technology or building is available."));
    c.Age->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    name(QStringLiteral("Age"), c.Age, 5280, 0, 1455, 255);

    // The two text boxes.
    c.TextFrame = new Frame(b);
    name(QStringLiteral("TextFrame"), c.TextFrame, 120, 360, 6615, 3735);
    c.MText = new TextBox(c.TextFrame);
    name(QStringLiteral("MText"), c.MText, 120, 240, 6375, 1695);
    c.UpgrReq = new TextBox(c.TextFrame);
    name(QStringLiteral("UpgrReq"), c.UpgrReq, 120, 1950, 6375, 1695);
    // A Qt text editor takes its mouse cursor from the viewport, which has the text cursor by
    // default, so the arrow must be set there and not on the box.
    for (TextBox* t : {c.MText, c.UpgrReq})
        t->viewport()->setCursor(Qt::ArrowCursor);

    c.WhatFrame = new Frame(b);
    name(QStringLiteral("WhatFrame"), c.WhatFrame, 120, 4100, 6615, 1095);
    c.ResultOfTechnologie = new Label(c.WhatFrame);
    setForeColor(c.ResultOfTechnologie, Black);
    name(QStringLiteral("ResultOfTechnologie"), c.ResultOfTechnologie, 240, 360, 6135, 495);

    c.AttackFrame = new Frame(b);
    name(QStringLiteral("AttackFrame"), c.AttackFrame, 120, 5280, 6615, 615);
    c.AttackSpeed = new Label(c.AttackFrame);
    name(QStringLiteral("AttackSpeed"), c.AttackSpeed, 120, 240, 6375, 255);
    // A child widget in Qt doesn't paint its own background by default, so the fill has to be
    // switched on for the grey to show.
    for (Frame* f : {c.TextFrame, c.WhatFrame, c.AttackFrame}) {
        f->setAutoFillBackground(true);
        setBackColor(f, LightGrey);
    }

    // The bottom panel and its statistics.
    c.Image2 = new ImageBox(b, true);
    // The panel closes off the body: 6000 + 2085 = 8085, the full body height. It is made before
    // the controls that stand on it, for the same stacking reason as the cost bar.
    name(QStringLiteral("Image2"), c.Image2, 0, 6000, 6840, 2085);
    c.Image2->setPicture(art("info/bottom panel", 6840, 2085));

    // Parent of the name, the picture, the hit points and the four statistics, so their
    // coordinates count from its corner.
    c.Picture1 = new PictureBox(b);
    c.Picture1->setBackground(Qt::black);
    name(QStringLiteral("Picture1"), c.Picture1, 120, 6120, 1808, 1850);
    QWidget* p = c.Picture1;
    c.NameCiv = whiteLabel(p, QStringLiteral("Gaia"), QStringLiteral("Civilization."));
    name(QStringLiteral("NameCiv"), c.NameCiv, 75, 25, 1815, 255);
    c.BuildingLabel = whiteLabel(p, {}, QStringLiteral("Name of unit or building."));
    name(QStringLiteral("BuildingLabel"), c.BuildingLabel, 75, 240, 1815, 375);
    c.BuildingPicture = new ImageBox(p, true);
    c.BuildingPicture->setCursor(Qt::ArrowCursor);
    c.BuildingPicture->hooks.onClick = [this] { BuildingPicture_Click(); };
    name(QStringLiteral("BuildingPicture"), c.BuildingPicture, 75, 480, 750, 750);
    c.Image3 = new ImageBox(p);
    c.Image3->setPicture(art("info/hit point bar", 750, 105));
    c.Image3->setToolTip(QStringLiteral("Hit points Status Bar."));
    name(QStringLiteral("Image3"), c.Image3, 75, 1275, 750, 105);
    auto* h0 = whiteLabel(p, QStringLiteral("350 / 350"), QStringLiteral("Hit Points."));
    auto* h1 = whiteLabel(p, QStringLiteral("420 /420"), QStringLiteral("Hit Points with architecture upgrade."));
    // The panel's statistics font: four-digit hit points fit under the picture.
    for (Label* h : {h0, h1}) {
        h->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        h->setFont(makeFont(QStringLiteral("Times New Roman"), 8.25));
    }
    // Code reaches these labels by index and rows by the names "Health(0)" and "Health(1)", so
    // index and name must go on pointing at the same label.
    c.Health.set(0, h0);
    c.Health.set(1, h1);
    name(QStringLiteral("Health(0)"), h0, 75, 1375, 750, 255);
    name(QStringLiteral("Health(1)"), h1, 75, 1585, 750, 255);

    const QFont statFont = makeFont(QStringLiteral("Times New Roman"), 8.25);
    // One statistic: a picture and a number that share a tool tip. img and lbl point at the
    // struct's fields that receive the new controls.
    struct Stat {
        const char* image;
        const char* label;
        const char* picture;
        const char* tip;
        int top, imageWidth;
        ImageBox** img;
        Label** lbl;
    } stats[] = {
        {"AttackImage", "AttackSkill", "stat/attack", "Attack Strenght.", 450, 495, &c.AttackImage, &c.AttackSkill},
        {"ArmorImage", "Armor", "stat/armor", "Hand-To-Hand Armor.", 750, 495, &c.ArmorImage, &c.Armor},
        {"RangeImage", "Range", "stat/range", "Range.", 1080, 510, &c.RangeImage, &c.Range},
        {"LOSImage", "LOS", "stat/line of sight", "Line Of Sight.", 1440, 345, &c.LOSImage, &c.LOS},
    };
    for (Stat& s : stats) {
        const bool los = std::string_view(s.image) == "LOSImage";
        *s.img = new ImageBox(p, los);
        (*s.img)->setPicture(art(s.picture, s.imageWidth, 345));
        (*s.img)->setToolTip(QString::fromLatin1(s.tip));
        name(QString::fromLatin1(s.image), *s.img, 840, s.top, s.imageWidth, 345);
        *s.lbl = whiteLabel(p, QStringLiteral("0"), QString::fromLatin1(s.tip));
        (*s.lbl)->setFont(statFont);
        // The number sits 60 below the top of its picture: attack, with its picture at 450, has
        // its number at 510.
        name(QString::fromLatin1(s.label), *s.lbl, 1440, s.top + 60, 300, 255);
        (*s.lbl)->setAutoSize(true);
    }

    // The command slots and the hidden source pictures.
    c.PictureOfTechnologie = new PictureBox(b);
    c.PictureOfTechnologie->setBackground(Qt::white);
    c.PictureOfTechnologie->setAutoSize(true);
    c.PictureOfTechnologie->setToolTip(QStringLiteral("Picture of technology."));
    name(QStringLiteral("PictureOfTechnologie"), c.PictureOfTechnologie, 2040, 6120, 810, 810);
    const char* bijTips[] = {"Chain Mail Cavalry.", "Chain Mail Archers."};
    // The two slots continue the row to the right of the technology picture, 840 apart, at 2880
    // and 3720. They stay hidden until a write shows them.
    for (int i = 0; i < 2; ++i) {
        auto* bp = new PictureBox(b);
        bp->setBackground(Qt::white);
        bp->setToolTip(QString::fromLatin1(bijTips[i]));
        bp->hide();
        c.BijPicture.set(i, bp);
        name(QStringLiteral("BijPicture(%1)").arg(i), bp, 2880 + i * 840, 6120, 810, 810);
    }
    struct Source {
        const char* control;
        const char* picture;
        PictureBox** box;
    } commands[] = {
        {"StandGroundPic", "command/Stand Ground", &c.StandGroundPic},
        {"AttackGroundPic", "command/Attack Ground", &c.AttackGroundPic},
        {"BuildPic", "command/Build", &c.BuildPic},
        {"RepairPic", "command/Repair", &c.RepairPic},
        {"HealPic", "command/Heal", &c.HealPic},
        {"ConvertPic", "command/Convert", &c.ConvertPic},
        {"UnLoadPic", "command/Unload", &c.UnLoadPic},
    };
    // These boxes are hidden and share one spot because they serve as pictures to copy from by
    // name. Their tool tips matter even so, since CopyPicture takes the tip along with the
    // picture.
    for (Source& s : commands) {
        *s.box = new PictureBox(b);
        (*s.box)->setPicture(art(s.picture, 810, 810));
        (*s.box)->setToolTip(sourceToolTip(QString::fromLatin1(s.control)));
        (*s.box)->hide();
        name(QString::fromLatin1(s.control), *s.box, 4560, 6120, 810, 810);
    }
    struct Image {
        const char* control;
        const char* picture;
        int w, h;
        ImageBox** box;
    } images[] = {
        {"FoodImage", "stat/food", 810, 810, &c.FoodImage},
        {"Food2Image", "stat/food small", 495, 345, &c.Food2Image},
        {"GoldImage", "stat/gold", 495, 345, &c.GoldImage},
        {"WoodImage", "stat/wood", 810, 810, &c.WoodImage},
        {"StoneImage", "stat/stone", 810, 810, &c.StoneImage},
        {"PopImage", "stat/population", 495, 345, &c.PopImage},
        {"PiercingArmorImage", "stat/piercing armor", 510, 345, &c.PiercingArmorImage},
        {"ZandloperImage", "stat/hourglass", 495, 345, &c.ZandloperImage},
    };
    // Stored the same way, but each in its own size. None gets a tool tip here, so CopyPicture
    // from one of them clears the target's tip unless a row has set one before.
    for (Image& s : images) {
        *s.box = new ImageBox(b);
        (*s.box)->setPicture(art(s.picture, s.w, s.h));
        (*s.box)->hide();
        name(QString::fromLatin1(s.control), *s.box, 4560, 7000, s.w, s.h);
    }

    c.ExitCommand = new CommandButton(b);
    c.ExitCommand->setPicture(art("button/exit", 795, 795));
    c.ExitCommand->setToolTip(QString());
    c.ExitCommand->hooks.onClick = [this] { ExitCommand_Click(); };
    name(QStringLiteral("ExitCommand"), c.ExitCommand, 5880, 7200, 855, 855);
    // The same button is both default and cancel button, so Enter and Escape both close the
    // window.
    w->setDefaultButton(c.ExitCommand);
    w->setCancelButton(c.ExitCommand);
    c.ExitCommand->setDefault(true);
}

// ---------------------------------------------------------------- writes

QWidget* InfoForm::control(const QString& name)
{
    // An unknown name raises an error instead of giving null, so callers use the result unchecked
    // and a mistyped name in a table row shows up at once.
    QWidget* w = ui().byName.value(name, nullptr);
    if (!w)
        raiseError(ErrInternal);
    return w;
}

QPixmap InfoForm::pictureSource(const QString& source)
{
    // Three forms are understood. "T3:4" is item 4 of tree screen 3, with a single digit for the
    // screen; "A:2" is the picture of age 2; anything else is the name of a control whose picture
    // is taken.
    if (source.size() > 2 && source.at(0) == u'T' && source.at(2) == u':')
        return treeItemPicture(source.at(1).digitValue(), source.mid(3).toInt());
    if (source.startsWith(QLatin1String("A:")))
        return agePicture(source.mid(2).toInt());
    auto* box = qobject_cast<ImageBox*>(control(source));
    if (!box)
        raiseError(ErrInternal);
    return box->picture();
}

// Carries out the writes in list order, so of two to the same target the later one wins. An
// unknown name or a control of the wrong kind raises an error, and the writes before it stay in
// effect.
void InfoForm::applyWrites(const Writes& writes)
{
    auto& c = ui();
    // Menu entries are actions and not widgets, so they are missing from byName and control()
    // would raise an error for them. Caption and Visible writes try this lookup first for that
    // reason.
    auto menu = [&c](const QString& n) -> QAction* {
        if (n == u"SpeedUnit")
            return c.SpeedUnit;
        if (n == u"MEMoreInformationSpecial")
            return c.MEMoreInformationSpecial;
        if (n == u"METijdProduction")
            return c.METijdProduction;
        return nullptr;
    };
    for (const Write& w : writes) {
        switch (w.kind) {
        case Write::Caption:
        case Write::AppendCaption: {
            if (QAction* a = menu(w.target)) {
                // Appending builds on the present text, so it relies on fill() having put the
                // starting text back; otherwise every activation would make it longer.
                a->setText(w.kind == Write::Caption ? w.value : a->text() + w.value);
                break;
            }
            auto* l = qobject_cast<Label*>(control(w.target));
            if (!l)
                raiseError(ErrInternal);
            l->setCaption(w.kind == Write::Caption ? w.value : l->caption() + w.value);
            break;
        }
        case Write::Text: {
            auto* t = qobject_cast<TextBox*>(control(w.target));
            if (!t)
                raiseError(ErrInternal);
            t->setText(w.value);
            break;
        }
        case Write::Visible:
            if (QAction* a = menu(w.target)) {
                a->setVisible(w.n[0] != 0);
                // Hiding the last visible entry has to take the bar away too, and showing the
                // first one has to bring it back.
                syncMenuBar();
            } else {
                control(w.target)->setVisible(w.n[0] != 0);
            }
            break;
        case Write::ToolTip:
            control(w.target)->setToolTip(w.value);
            break;
        case Write::Picture:
        case Write::CopyPicture: {
            auto* target = qobject_cast<ImageBox*>(control(w.target));
            if (!target)
                raiseError(ErrInternal);
            target->setPicture(pictureSource(w.value));
            // CopyPicture looks its source up as a control to get the tool tip, so it accepts only
            // control names; the "T3:4" and "A:2" forms work with Picture alone.
            if (w.kind == Write::CopyPicture)
                target->setToolTip(control(w.value)->toolTip());
            break;
        }
        case Write::ForeColor:
            setForeColor(control(w.target), w.n[0]);
            break;
        case Write::Offset: {
            QWidget* t = control(w.target);
            // Counts from the design place and not from where the control stands now, so repeating
            // the write doesn't make it drift. Health(0), designed at 75, 1375, lands at 75, 1475
            // for an offset of 0, 100 however often that is applied.
            const QRect d = c.designPlace.value(w.target);
            placeAt(t, d.left() + w.n[0], d.top() + w.n[1]);
            break;
        }
        case Write::Geometry:
            // Unlike Offset this gives absolute values and sets the size as well. The design place
            // stays as it was noted.
            place(control(w.target), w.n[0], w.n[1], w.n[2], w.n[3]);
            break;
        case Write::Member:
            // These fields are not shown directly: the two speeds go into the message of
            // SpeedUnit_Click, and MoreInfLijn into that of the Special entry.
            if (w.target == u"ExactSpeed")
                ExactSpeed = w.value;
            else if (w.target == u"ExactSpeed2")
                ExactSpeed2 = w.value;
            else if (w.target == u"MoreInfLijn")
                MoreInfLijn = w.value;
            else
                raiseError(ErrInternal);
            break;
        case Write::Cursor:
            // Any value other than "custom" gives the arrow.
            control(w.target)->setCursor(w.value == u"custom" ? buildingPictureCursor() : QCursor(Qt::ArrowCursor));
            break;
        case Write::TimeMenuHidden:
            // The window loses the height of the menu strip only when the entry really goes from
            // visible to hidden. Without the test each further fill would take off another 300
            // twips.
            if (c.METijdProduction->isVisible()) {
                c.METijdProduction->setVisible(false);
                setHeight(height() - kMenuTwips);
                syncMenuBar();
            }
            break;
        case Write::Untick:
            // The targets here name a check box together with its window; they are not looked up
            // in this window's controls.
            if (w.target == u"FullTechTree.HebbenCheck")
                form<FullTechTree>().ui().HebbenCheck->setValue(false);
            else if (w.target == u"HoofdForm.HebbenCheck")
                chooserView().untickHasItem();
            else
                raiseError(ErrInternal);
            break;
        case Write::WindowLeft:
            setLeft(w.n[0]);
            break;
        case Write::OpenForm:
            if (w.value == u"GatheringRatesForm")
                form<GatheringRatesForm>().Show();
            else
                raiseError(ErrInternal);
            break;
        }
    }
}

void InfoForm::syncMenuBar()
{
    auto& c = ui();
    // The bar shows while at least one entry is visible, and the body starts at 300 below it or at
    // 0 without it. Call this after every change to an entry's visibility. The window's own height
    // is not touched.
    const bool any = c.SpeedUnit->isVisible() || c.MEMoreInformationSpecial->isVisible() ||
                     c.METijdProduction->isVisible();
    c.menuBar->setVisible(any);
    placeAt(c.body, 0, any ? kMenuTwips : 0);
}

// ---------------------------------------------------------------- context

QString InfoForm::InfoSubject()
{
    // "Information on Temple" gives "Temple". A caption no longer than the prefix gives an empty
    // subject, which a lookup treats like any other key.
    return caption().mid(kCaption.size());
}

CivContext InfoForm::context()
{
    // Combines the name on show with the properties last stored by Eigenschappen, so after a
    // change of civilization it is right only once NaamCiv and Eigenschappen have both run.
    CivContext ctx;
    ctx.civ = trimSpaces(ui().NameCiv->caption());
    ctx.Rangelengte = Rangelengte;
    ctx.Shield = Shield;
    ctx.CivTechFlags = CivTechFlags;
    return ctx;
}

NaamCivInputs InfoForm::naamCivInputs()
{
    // Collects what the choice of a civilization depends on: the tree's label and check box, the
    // chooser's settings and the name now on show. The gathering-speed window calls this too, so
    // both windows arrive at the same civilization.
    NaamCivInputs in;
    auto& tree = form<FullTechTree>().ui();
    in.welkeCiv = tree.WelkeCiv->caption();
    in.treeHas = tree.HebbenCheck->value();
    chooserView().readCivilizations(in);
    in.current = ui().NameCiv->caption();
    return in;
}

void InfoForm::NaamCiv()
{
    // The namespace has to be written out: inside the class the bare name means this member and
    // not the free function.
    ui().NameCiv->setCaption(tw::info::NaamCiv(naamCivInputs()));
}

void InfoForm::Eigenschappen()
{
    // Only the three properties are kept. The name stays in the label, and context() reads it from
    // there each time.
    const CivContext ctx = tw::info::Eigenschappen(trimSpaces(ui().NameCiv->caption()));
    Rangelengte = ctx.Rangelengte;
    Shield = ctx.Shield;
    CivTechFlags = ctx.CivTechFlags;
}

// ---------------------------------------------------------------- fillers

void InfoForm::runRow(RowTable table, const QString& key)
{
    // A key without a row does nothing, which lets fill() try one table after another without
    // knowing where a subject belongs. The context is built anew for each row.
    if (const SubjectRow* row = findRow(table, key))
        applyWrites(rowWrites(*row, context()));
}

// This lookup and the Ages one go by the building label; the others in this group use the subject
// or a fixed tower name. For a unit researched in a building the two keys differ.
void InfoForm::InfoGebouwen() { runRow(RowTable::Buildings, ui().BuildingLabel->caption()); }
void InfoForm::InfoAges() { runRow(RowTable::Ages, ui().BuildingLabel->caption()); }
void InfoForm::InfoRoR() { runRow(RowTable::RiseOfRome, InfoSubject()); }
void InfoForm::InfoTechnologies() { runRow(RowTable::Technologies, InfoSubject()); }
void InfoForm::SentryTowerLink() { runRow(RowTable::Towers, QStringLiteral("Sentry Tower")); }
void InfoForm::GuardTowerLink() { runRow(RowTable::Towers, QStringLiteral("Guard Tower")); }
void InfoForm::BallistaTowerLink() { runRow(RowTable::Towers, QStringLiteral("Ballista Tower")); }
void InfoForm::CheatsHeros() { runRow(RowTable::HeroesCheats, InfoSubject()); }

// ---------------------------------------------------------------- menus

void InfoForm::SnelheidUnits()
{
    auto& c = ui();
    // An empty title means the subject has no speed to tell. The entry is then hidden and keeps
    // its old text, which nobody sees.
    const QString title = speedClass(c.BuildingLabel->caption());
    if (!title.isEmpty())
        c.SpeedUnit->setText(title);
    c.SpeedUnit->setVisible(!title.isEmpty());
    syncMenuBar();
}

void InfoForm::SpeedUnit_Click()
{
    // The speeds were left behind by Member writes during the last fill, so the message belongs to
    // the subject shown then.
    msgBox(exactSpeedMessage(ui().BuildingLabel->caption(), InfoSubject(), context().civ, ExactSpeed, ExactSpeed2));
}

void InfoForm::SpecialEig()
{
    auto& c = ui();
    // This runs after the rows, so its answer decides whether the entry is visible, whatever a row
    // wrote. Without facts MoreInfLijn keeps its old text, but the hidden entry can't be clicked
    // to show it.
    const std::optional<QString> facts = specialFacts(InfoSubject(), context().civ);
    if (facts)
        MoreInfLijn = *facts;
    c.MEMoreInformationSpecial->setVisible(facts.has_value());
    syncMenuBar();
}

void InfoForm::MEMoreInformationSpecial_Click()
{
    // The title is built on the full caption, for example "More Information on Temple".
    msgBox(MoreInfLijn, MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("More ") + caption());
}

void InfoForm::AttackSpeedLink()
{
    ui().AttackSpeed->setCaption(attackRateLine(InfoSubject(), context().civ));
}

void InfoForm::BuildingPicture_Click()
{
    // A subject without a picture file makes the click do nothing.
    const QString file = buildingPictureFile(ui().BuildingLabel->caption());
    if (file.isEmpty())
        return;
    // The step runs before this call returns, so holding file by reference is fine. The picture is
    // loaded and the window sized to it before Show, so a failed load opens no window.
    reportingMissingFolder(
        [&file] {
            Buildings& pictures = form<Buildings>();
            pictures.loadPicture(file);
            pictures.sizeToPicture();
            pictures.Show();
        },
        QStringLiteral("Unecpected error"));
}

const QStringList& InfoForm::unitChainKeys()
{
    // The subjects that fill() looks up in the unit tables; it asks only whether a key is present,
    // so the order carries no meaning. Walls and towers are listed here as well as in
    // isWallOrTowerSubject.
    static const QStringList keys = {
        QStringLiteral("Clubman"),         QStringLiteral("Axeman"),          QStringLiteral("Short Swordsman"),
        QStringLiteral("Broad Swordsman"), QStringLiteral("Long Swordsman"),  QStringLiteral("Legion"),
        QStringLiteral("Stone Thrower"),   QStringLiteral("Ballista"),        QStringLiteral("Catapult"),
        QStringLiteral("Helepolis"),       QStringLiteral("Heavy Catapult"),  QStringLiteral("Bowman"),
        QStringLiteral("Improved Bowman"), QStringLiteral("Composite Bowman"), QStringLiteral("Chariot Archer"),
        QStringLiteral("Elephant Archer"), QStringLiteral("Horse Archer"),    QStringLiteral("Heavy Horse Archer"),
        QStringLiteral("Scout"),           QStringLiteral("Chariot"),         QStringLiteral("Cavalry"),
        QStringLiteral("Heavy Cavalry"),   QStringLiteral("Cataphract"),      QStringLiteral("War Elephant"),
        QStringLiteral("Hoplite"),         QStringLiteral("Phalanx"),         QStringLiteral("Centurion"),
        QStringLiteral("Fishing Boat"),    QStringLiteral("Fishing Ship"),    QStringLiteral("Trade Boat"),
        QStringLiteral("Merchant Ship"),   QStringLiteral("Light Transport"), QStringLiteral("Heavy Transport"),
        QStringLiteral("Scout Ship"),      QStringLiteral("War Galley"),      QStringLiteral("Trireme"),
        QStringLiteral("Catapult Trireme"), QStringLiteral("Juggernaught"),   QStringLiteral("Villager"),
        QStringLiteral("Priest"),          QStringLiteral("Small Wall"),      QStringLiteral("Medium Wall"),
        QStringLiteral("Fortification"),   QStringLiteral("Watch Tower"),     QStringLiteral("Sentry Tower"),
        QStringLiteral("Guard Tower"),     QStringLiteral("Ballista Tower"),
    };
    return keys;
}

bool InfoForm::isBuildingSubject(const QString& key)
{
    // The comparison is exact, so each key must be spelled letter for letter like the subject in
    // the caption.
    static const QStringList keys = {
        QStringLiteral("Governement Center"), QStringLiteral("Temple"),   QStringLiteral("Granary"),
        QStringLiteral("Storage Pit"),        QStringLiteral("Towncenter"), QStringLiteral("Barracks"),
        QStringLiteral("House"),              QStringLiteral("Farm"),     QStringLiteral("Dock"),
        QStringLiteral("Archery Range"),      QStringLiteral("Siege Workshop"), QStringLiteral("Stable"),
        QStringLiteral("Wonder"),             QStringLiteral("Academy"),  QStringLiteral("Market"),
    };
    return keys.contains(key);
}

bool InfoForm::isWallOrTowerSubject(const QString& key)
{
    // Kept apart from the buildings because these subjects also go through the unit chain; fill()
    // uses both lists to decide who gets the architecture note.
    static const QStringList keys = {
        QStringLiteral("Small Wall"),   QStringLiteral("Medium Wall"), QStringLiteral("Fortification"),
        QStringLiteral("Watch Tower"),  QStringLiteral("Sentry Tower"), QStringLiteral("Guard Tower"),
        QStringLiteral("Ballista Tower"),
    };
    return keys.contains(key);
}

// ---------------------------------------------------------------- activation

void InfoForm::Form_Activate()
{
    // Runs each time the window becomes active, so coming back from another window fills it again
    // with the civilization chosen by then.
    auto& c = ui();
    c.ExitCommand->setCursor(aboutButtonCursor());
    c.NameCiv->setCaption(trimSpaces(c.NameCiv->caption()));
    // Rows that don't write a second speed would otherwise leave the one of the previous subject
    // in the message.
    ExactSpeed2 = QStringLiteral("0");
    reportingMissingFolder([this] { fill(); }, kUnexpectedError);
}

void InfoForm::startFromLayout()
{
    // Rows write only what they change, so a control that the previous subject changed would keep
    // that state for the next one. The first pass saves text, tool tip, colour and hidden state;
    // later passes put them back. Pictures, places and cursors are not part of this.
    auto& c = ui();
    for (auto it = c.byName.cbegin(); it != c.byName.cend(); ++it) {
        // The civilization's name and the researching building carry over
        // from one activation to the next.
        if (it.key() == u"NameCiv" || it.key() == u"BuildingLabel")
            continue;
        QWidget* w = it.value();
        auto* label = qobject_cast<Label*>(w);
        auto* box = qobject_cast<TextBox*>(w);
        if (!c.filled) {
            // isHidden is the control's own setting. isVisible would also be false while a parent
            // is not on screen, and the saved state would then be wrong.
            c.beforeFill.insert(it.key(), {label ? label->caption() : box ? box->text() : QString(), w->toolTip(),
                                           foreColor(w), w->isHidden()});
            continue;
        }
        // Each property is written only where it differs, which spares needless layout and
        // repainting. The entry exists because the first pass went through the same names.
        const InfoFormControls::Saved& s = c.beforeFill[it.key()];
        if (label && label->caption() != s.text)
            label->setCaption(s.text);
        else if (box && box->text() != s.text)
            box->setText(s.text);
        if (w->toolTip() != s.toolTip)
            w->setToolTip(s.toolTip);
        if (foreColor(w) != s.color)
            setForeColor(w, s.color);
        if (w->isHidden() != s.hidden)
            w->setVisible(!s.hidden);
    }
    // Set after the loop: inside it, the first pass would begin restoring controls it hasn't saved
    // yet.
    c.filled = true;
}

void InfoForm::fill()
{
    auto& c = ui();
    // A repeated fill writes the texts again: each box lays out its text
    // once, and the menu bar its entries.
    const HeldTexts held{c.MText, c.UpgrReq};
    // Both holds last until the function is left, also when an exception ends it early.
    const HeldMenuBar heldMenus(c.menuBar);
    startFromLayout();
    // Menu entries are not among the named controls, so startFromLayout doesn't reset this text;
    // without this line appended captions would pile up.
    c.METijdProduction->setText(QStringLiteral("Time "));
    // An optional hook, called when the first state is back and before anything is written. What
    // it throws is reported by Form_Activate like any failure of the fill.
    if (fillProbe)
        fillProbe();
    // The order matters: Eigenschappen reads the name that NaamCiv writes, and the rows below are
    // built from both.
    NaamCiv();
    Eigenschappen();
    const QString subject = InfoSubject();
    // An empty label means no researching building was given, so the subject stands in for it.
    // "Temple" then equals its own label and gets its Buildings row below, while "Clubman" with
    // "Barracks" in the label skips that row.
    if (c.BuildingLabel->caption().isEmpty())
        c.BuildingLabel->setCaption(subject);
    const bool building = isBuildingSubject(subject);
    if (subject == c.BuildingLabel->caption())
        InfoGebouwen();
    // Each table may or may not know the subject. Where two of them write the same control, the
    // later call wins, so changing this order changes what is shown.
    InfoAges();
    InfoRoR();
    InfoTechnologies();
    SnelheidUnits();

    const QStringList& chain = unitChainKeys();
    const qsizetype at = chain.indexOf(subject);
    // The three upgraded towers have rows in a table of their own, while Watch Tower goes through
    // the unit chain with the rest. Every subject outside the list, buildings and technologies
    // included, is tried among the heroes and cheats, where a missing row does nothing.
    if (at >= 0 && subject == u"Sentry Tower")
        SentryTowerLink();
    else if (at >= 0 && subject == u"Guard Tower")
        GuardTowerLink();
    else if (at >= 0 && subject == u"Ballista Tower")
        BallistaTowerLink();
    else if (at >= 0)
        runRow(RowTable::UnitChain, subject);
    else
        CheatsHeros();

    // Appended only after the rows, because a Text write to the box would replace the note.
    if (building || isWallOrTowerSubject(subject))
        c.UpgrReq->appendText(QStringLiteral("\r\n\r\n") + architectureNote());
    // A row may give just one number: "350" becomes "350 / 350", current and full. Text that
    // already has a slash is left as it is.
    if (!c.Health(0)->caption().contains(u'/'))
        c.Health(0)->setCaption(c.Health(0)->caption() + QStringLiteral(" / ") + c.Health(0)->caption());
    SpecialEig();
    AttackSpeedLink();
    syncMenuBar();
    // Comes last so that it overrides the cursor set in Form_Activate and those set by Cursor
    // writes.
    if (!multipleCursors()) {
        window()->setCursor(Qt::ArrowCursor);
        c.ExitCommand->setCursor(Qt::ArrowCursor);
        c.BuildingPicture->setCursor(Qt::ArrowCursor);
    }
}

void InfoForm::ExitCommand_Click()
{
    Unload();
}

void InfoForm::Form_Unload()
{
    // Closing gives back the windows this one was opened from: the chooser and the tree screens
    // are enabled again. Screens that aren't loaded are skipped.
    chooserView().enableIfLoaded();
    for (Form* f : std::initializer_list<Form*>{&form<FullTechTree>(), &form<FullTechTree2>(), &form<FullTechTree3>(),
                                                &form<FullTechTree4>()})
        if (f->isLoaded())
            f->setEnabled(true);
    // The gathering-speed window unloads the article window itself, but the second call also
    // covers the article window being open on its own.
    form<GatheringRatesForm>().Unload();
    form<ResourcesForm>().Unload();
}

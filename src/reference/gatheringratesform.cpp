/*
 * Shows a gathering rate for each resource, picked for the civilization of the information window,
 * and spells out the rate under the mouse in a bar at the bottom. createControls builds the
 * frames, pictures and labels with their starting rates and hooks up the mouse; Form_Load then
 * settles VillCiv and replaces the rates that civilization has of its own. The hover handlers read
 * VillCiv and the label's text, so they depend on that load. A click on a picture hands its
 * resource to the article window, which is unloaded together with this one.
 */
#include "gatheringratesform.h"

#include "fulltechtree.h"
#include "infoform.h"
#include "resourcesform.h"

#include "core/civcontext.h"
#include "runtime/art.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

using namespace tw;
using gathering::Rate;

namespace {

// Sizes are in twips, 1440 to the inch; at 96 dots per inch that is 15 to a pixel, so a 750
// picture is 50 pixels wide.
constexpr int kFrameWidth = 2175;
constexpr int kFrameHeight = 1215;
constexpr int kPictureSize = 750;
// The label ends at 1800 + 345 = 2145, just inside the frame's width of 2175, and its text is
// aligned to that edge.
constexpr int kRateLeft = 1800, kRateTop = 360, kRateWidth = 345, kRateHeight = 240;

Frame* makeFrame(QWidget* w, const char* caption, int left, int top, int height)
{
    auto* f = new Frame(w, QString::fromLatin1(caption));
    place(f, left, top, kFrameWidth, height);
    return f;
}

// The label starts with the design rate; Form_Load writes over it when the civilization has a rate
// of its own.
Label* makeRate(Frame* f, Rate r, int top = kRateTop)
{
    auto* l = new Label(f, gathering::designRate(r));
    l->setObjectName(gathering::labelName(r));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setCursor(Qt::ArrowCursor);
    place(l, kRateLeft, top, kRateWidth, kRateHeight);
    return l;
}

ImageBox* makePicture(Frame* f, const char* art, int left, int top, int size = kPictureSize)
{
    auto* i = new ImageBox(f, true);
    place(i, left, top, size, size);
    // The art is requested at the size of the box, so both follow the one size argument.
    i->setPicture(artPicture(QString::fromLatin1(art), twipsSize(size, size)));
    return i;
}

} // namespace

Label* GatheringRatesFormControls::rateLabel(Rate r) const
{
    // Callers use the result without a null check, so a new Rate listed in kRates needs a case
    // here and a label made in createControls.
    switch (r) {
    case Rate::Wood: return WoodLabel;
    case Rate::Stone: return StoneLabel;
    case Rate::Gold: return GoldLabel;
    case Rate::Berrie: return BerrieLabel;
    case Rate::Hunt: return HuntLabel;
    case Rate::Fish: return FishLabel;
    case Rate::Farm: return FarmLabel;
    }
    return nullptr;
}

std::vector<Frame*> GatheringRatesFormControls::frames() const
{
    return {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7};
}

std::vector<std::pair<ImageBox*, QString>> GatheringRatesFormControls::pictures() const
{
    // The text beside each picture becomes the article window's caption on a click. Seven of the
    // ten pictures share the Food article.
    const QString food = QStringLiteral("Food");
    return {{Image8, QStringLiteral("Wood")}, {Image9, QStringLiteral("Stone")}, {Image6, QStringLiteral("Gold")},
            {Image1, food}, {Image2, food}, {Image5, food}, {Image4, food}, {Image7, food}, {Image3, food},
            {FarmImage, food}};
}

GatheringRatesForm::GatheringRatesForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Gathering speed"),
                       .border = BorderStyle::FixedSingle,
                       .start = StartPosition::Manual,
                       .left = 135,
                       .top = 825,
                       .clientWidth = 4680,
                       .clientHeight = 5880,
                       .opening = {.mainScreenPicture = true, .cursorRule = true},
                       .keepControls = true})
{
}

void GatheringRatesForm::createControls(GatheringRatesFormControls& c, FormWindow* w)
{
    // The frame numbers don't follow the layout. Rows are 1320 apart, a frame of 1215 and a gap of
    // 105. Hunt takes two rows: 120 + 2535 = 2655, the same bottom edge as Stone at 1440 + 1215.
    c.Frame1 = makeFrame(w, "Wood :", 120, 120, kFrameHeight);
    c.Frame2 = makeFrame(w, "Stone :", 120, 1440, kFrameHeight);
    c.Frame7 = makeFrame(w, "Gold :", 120, 2760, kFrameHeight);
    c.Frame4 = makeFrame(w, "Berrie :", 120, 4080, kFrameHeight);
    c.Frame6 = makeFrame(w, "Hunt :", 2400, 120, 2535);
    c.Frame5 = makeFrame(w, "Fish :", 2400, 2760, kFrameHeight);
    c.Frame3 = makeFrame(w, "Farm :", 2400, 4080, kFrameHeight);

    c.Image8 = makePicture(c.Frame1, "resource/Wood", 120, 360);
    c.Image9 = makePicture(c.Frame2, "resource/Stone", 120, 360);
    c.Image6 = makePicture(c.Frame7, "resource/Gold", 120, 360);
    c.Image1 = makePicture(c.Frame4, "resource/Berries", 120, 360);
    c.Image2 = makePicture(c.Frame6, "resource/Gazelle", 120, 360);
    c.Image5 = makePicture(c.Frame6, "resource/Elephant", 960, 360);
    c.Image4 = makePicture(c.Frame6, "resource/Lion", 120, 1560);
    c.Image7 = makePicture(c.Frame6, "resource/Alligator", 960, 1560);
    c.Image3 = makePicture(c.Frame5, "resource/Fish", 120, 360);
    // Left without a picture here; Form_Load takes it from the tech tree.
    c.FarmImage = new ImageBox(c.Frame3, true);
    place(c.FarmImage, 120, 360, 735, 735);

    c.WoodLabel = makeRate(c.Frame1, Rate::Wood);
    c.StoneLabel = makeRate(c.Frame2, Rate::Stone);
    c.GoldLabel = makeRate(c.Frame7, Rate::Gold);
    c.BerrieLabel = makeRate(c.Frame4, Rate::Berrie);
    c.HuntLabel = makeRate(c.Frame6, Rate::Hunt);
    c.FishLabel = makeRate(c.Frame5, Rate::Fish);
    c.FarmLabel = makeRate(c.Frame3, Rate::Farm);
    // The boat's rate is a constant outside the Rate values, so the loops over kRates pass it by
    // and it needs its own handler. Its top of 600 is right below the villager's fish rate, 360 +
    // 240.
    c.FishBoatLabel = new Label(c.Frame5, gathering::kFishBoatRate);
    c.FishBoatLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    c.FishBoatLabel->setCursor(Qt::ArrowCursor);
    place(c.FishBoatLabel, kRateLeft, 600, kRateWidth, kRateHeight);

    c.Picture1 = new PictureBox(w);
    c.Picture1->setBackground(buttonFace());
    c.Picture1->setBorder(true);
    // The bar runs 15 twips past the client area on the right and at the bottom (5520 + 375 = 5895
    // against 5880).
    place(c.Picture1, 0, 5520, 4695, 375);
    c.ZegLabel = new Label(c.Picture1);
    c.ZegLabel->setFont(makeFont(QStringLiteral("Times New Roman"), 8.25));
    place(c.ZegLabel, 60, 60, 4575, 255);

    // A sentence names the rate under the mouse; pictures and the bottom bar
    // take their moves and leave it; frames and the window clear it.
    for (Rate r : gathering::kRates)
        watchMouseMoves(c.rateLabel(r), [this, r](QPoint) { RateLabel_MouseMove(r); });
    watchMouseMoves(c.FishBoatLabel, [this](QPoint) { FishBoatLabel_MouseMove(); });
    // frames() and pictures() return the pointers assigned above, so these loops must stay behind
    // the creation of all controls.
    for (Frame* f : c.frames())
        watchMouseMoves(f, [this](QPoint) { Frame_MouseMove(); });
    for (const auto& [picture, resource] : c.pictures()) {
        watchMouseMoves(picture, [](QPoint) {});
        // The handler keeps its own copy of the resource name, because the list from pictures() is
        // gone once the loop ends.
        picture->hooks.onClick = [this, resource = resource] { ResourcePicture_Click(resource); };
    }
    watchMouseMoves(c.Picture1, [](QPoint) {});
    watchWindowMoves(w, [this] { Form_MouseMove(); });
}

std::vector<QWidget*> GatheringRatesForm::cursorControls()
{
    // Taken from pictures(), so a picture added there is covered here as well.
    std::vector<QWidget*> pictures;
    for (const auto& [picture, resource] : ui().pictures())
        pictures.push_back(picture);
    return pictures;
}

void GatheringRatesForm::Form_Load()
{
    // The client area stands at 135, 825 whatever the frame around it.
    placeClient(135, 825);

    auto& c = ui();
    c.FarmImage->setPicture(treeItemPicture(3, 4));

    // The villager of the civilization the information window describes.
    InfoForm& info = form<InfoForm>();
    // Works the name out afresh from the same inputs the information window uses, instead of
    // reading its label. VillCiv has to be set before the caption and the rates below, which both
    // depend on it.
    VillCiv = gathering::villagerCiv(info::trimSpaces(info::NaamCiv(info.naamCivInputs())));
    setCaption(gathering::caption(VillCiv));
    for (Rate r : gathering::kRates) {
        // No value means the civilization has no rate of its own here: the label's text and colour
        // are then left alone. Light blue marks the rates that were replaced.
        if (const auto rate = gathering::civRate(VillCiv, r)) {
            c.rateLabel(r)->setCaption(*rate);
            setForeColor(c.rateLabel(r), LightBlue);
        }
    }
    // Moves the information window up from the 660 its style opens it at.
    info.setTop(495);
}

void GatheringRatesForm::RateLabel_MouseMove(Rate r)
{
    auto& c = ui();
    // Quotes the figure from the label, so the sentence agrees with what is on show, be it the
    // design rate or the civilization's.
    c.ZegLabel->setCaption(gathering::rateSentence(VillCiv, r, c.rateLabel(r)->caption()));
}

void GatheringRatesForm::FishBoatLabel_MouseMove()
{
    auto& c = ui();
    c.ZegLabel->setCaption(gathering::fishBoatSentence(c.FishBoatLabel->caption()));
}

void GatheringRatesForm::Frame_MouseMove()
{
    ui().ZegLabel->setCaption(QString());
}

void GatheringRatesForm::Form_MouseMove()
{
    ui().ZegLabel->setCaption(QString());
}

void GatheringRatesForm::ResourcePicture_Click(const QString& resource)
{
    // The click was in this window, which makes it the active one: showing
    // the article window then activates that window, open or not.
    activate();
    ResourcesForm& articles = form<ResourcesForm>();
    // The option and the caption are set before Show, so they are in place when the window
    // appears. The caption is what carries the resource over.
    articles.ui().Option1->setValue(false);
    articles.setCaption(resource);
    articles.Show();
}

void GatheringRatesForm::Form_Unload()
{
    // Runs whether or not a picture was ever clicked.
    form<ResourcesForm>().Unload();
}

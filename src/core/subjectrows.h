#pragma once
// Subject rows of the information window and the one interpreter that turns
// a row, for one civilization, into the control writes it makes. The window
// applies the writes to its controls; tests read them without a window.
//
// A row (SubjectRow) has one cell per column; a null cell is not written,
// "" writes an empty text. Cells are text in this notation:
//
//   Costs   "Food 35, Gold 15"              Food, Wood, Gold, Stone labels
//   Pic     "T1:30" item 30 of tree screen 1 (T2..T4 the other screens),
//           "A:2" age picture 2, or a source control ("PopImage")
//   TechPic as Pic, into PictureOfTechnologie
//   Hotkey  BuildingPicture's whole tooltip
//   Speed, Speed2   ExactSpeed, ExactSpeed2 (members, no colour)
//   Prereq  UpgrReq's first line, replacing its text
//   Notes   "D, U-INF": paragraphs appended to UpgrReq after CR LF CR LF
//           (a code prefixed with "+" goes after CR LF only). D is the
//           subject's description, "D of Priest" another subject's; family
//           codes (U-INF, X-REJUV ...) are the shared family notes; any other
//           name is a subject note registered under the row's key (see
//           subjectNote). Without Prereq the first paragraph starts the text.
//   Hist    "own" (the subject's history) or "of Heavy Cavalry"
//   Result, Age   exact captions of ResultOfTechnologie and Age
//   Time    appended to "Time " on METijdProduction
//   HP      Health(0) caption ("40 / 40"; a bare "160" is completed later)
//   HP2     "hidden" | "design" | "80 / 80" (caption only) |
//           "design, hidden unless Architecture" (the design caption, hidden
//           without the flag) |
//           "80 / 80 if Nobility; tip HP with Nobility upgrade." (caption and
//           tooltip with the flag, else hidden; an override then replaces the
//           caption alone, a hidden label stays hidden) |
//           "240 / 240, hidden unless Architecture" (an override takes the
//           place of the value and keeps the label visible)
//   Attack, Armor, LOS, Range:
//           "15"                      fixed text
//           "3+7/3+4 Metallurgy"      a with the flag, else b
//           "3, +1 Alchemy"           base, "+1" appended with the flag
//           "12, +3 if Afterlife"     the same
//           "7, +R"  or "7+R"         base, "+" and Rangelengte appended
//           "4, +2 Macedonian"        a Macedonian reads the number, adds 2
//                                     and writes it back in colour 9
//           "PA 0"                    piercing armour (Range column): the
//                                     range box shows the PA picture and
//                                     tooltip, base then "+" Shield unless
//                                     Shield is 0
//           "PA 1, no shield part"    the same display, fixed value
//           A trailing "*" draws the value in colour 9 for every civilization.
//           An override of a column the row leaves empty writes the
//           override's value alone (the Palmyran villager's armour).
//   Civ     overrides, "Choson: HP 160", "Babylonian or Shang: HP 400 / 400,
//           HP2 480 / 480", columns Food Wood Gold Stone Attack Armor HP HP2
//           LOS Range Speed Speed2. The value replaces the cell's base (the
//           part before any appended bonus) in colour 9; Speed and Speed2
//           change value only; "HP2 hidden" hides Health(1).
//   Other   operations run after the columns, in order:
//           hide C | show C | copy S -> T (picture and tooltip) |
//           picture S -> T | tip T = text | caption T = text |
//           color T = n | member M = text | cursor T custom|arrow |
//           offset T dx,dy (design place plus dx, dy: repeatable) |
//           place T l,t,w,h | untick Form.Control | left twips | open Form
//           or a named hook (capitalised): see hookNames().
//
// Within one field the base is written first, then the override, then the
// parts that depend on technologies, as the window shows them.
#include "civcontext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tw::info {

struct Write {
    enum Kind : std::uint8_t {
        Caption,         // label or menu caption
        AppendCaption,   // appended to the caption (the time menu)
        Text,            // a text box's whole text
        Visible,         // n[0] 1 shown, 0 hidden
        ToolTip,
        Picture,         // value: the picture source (T1:30, A:2, a control)
        CopyPicture,     // value: a control; its picture and tooltip
        ForeColor,       // n[0]: palette index
        Offset,          // design place + (n[0], n[1])
        Geometry,        // n[0..3] left, top, width, height
        Member,          // ExactSpeed, ExactSpeed2, MoreInfLijn
        Cursor,          // value "custom" or "arrow"
        TimeMenuHidden,  // the time menu goes; the window loses 300 twips once
        Untick,          // a has-item box of another window
        WindowLeft,      // n[0]: the information window's Left
        OpenForm,        // value: another window to show
    };
    Kind kind;
    QString target;
    QString value;
    int n[4] = {0, 0, 0, 0};

    bool operator==(const Write& o) const
    {
        return kind == o.kind && target == o.target && value == o.value && n[0] == o.n[0] && n[1] == o.n[1] &&
               n[2] == o.n[2] && n[3] == o.n[3];
    }
};
using Writes = std::vector<Write>;

struct SubjectRow {
    const char* key = nullptr;
    const char* pic = nullptr;
    const char* techPic = nullptr;
    const char* costs = nullptr;
    const char* attack = nullptr;
    const char* armor = nullptr;
    const char* hp = nullptr;
    const char* hp2 = nullptr;
    const char* los = nullptr;
    const char* range = nullptr;
    const char* age = nullptr;
    const char* hotkey = nullptr;
    const char* speed = nullptr;
    const char* speed2 = nullptr;
    const char* result = nullptr;
    const char* time = nullptr;
    const char* prereq = nullptr;
    const char* notes = nullptr;
    const char* hist = nullptr;
    std::vector<const char*> civ;
    std::vector<const char*> other;
};

// The writes of one row for one civilization context.
Writes rowWrites(const SubjectRow& row, const CivContext& ctx);
// The writes of a list of operations (layouts and the Other column).
Writes opWrites(const std::vector<const char*>& ops, const CivContext& ctx = {});
void appendOpWrites(Writes& out, QStringView op, const CivContext& ctx);

// Named hooks of the Other column and of layouts:
//   FramesHidden             hide WhatFrame, AttackFrame, TextFrame
//   TimeMenuHidden           hide the time menu (window 300 twips lower once)
//   Capacity pic [tooltip]   attack box as a capacity: AttackSkill and
//                            AttackImage shown, AttackImage takes pic
//                            (Food2Image, GoldImage, PopImage), both take the
//                            tooltip (empty when none is given)
//   TradePictures            the three trade pictures of the trade boats
//   Hourglass                AttackSkill 50 twips left of its design place,
//                            "100%", AttackImage the hourglass, no tooltips
//   PopulationDisplay        "0/4" with the population picture (House, Towncenter)
//   TransportDisplay n       "n" with the population picture, "Transport capacity."
//   PiercingArmor v          the range box as a fixed piercing armour v
//   SlingerStats             the Slinger's attack, line of sight and range,
//                            by Siegecraft and Alchemy
//   ChainMailPictures        the three chain-mail technology pictures
// A hook writes through the same writes as the operations; add one with
// registerHook (name, function of its argument text).
using Hook = std::function<void(Writes& out, QStringView args, const CivContext& ctx)>;
void registerHook(const QString& name, Hook hook);
QStringList hookNames();

// Content the rows append: family notes by code, a subject's description,
// history and own notes, the Architecture note.
QString familyNote(QStringView code);
QString subjectDescription(QStringView key);
QString subjectHistory(QStringView key);
QString subjectNote(QStringView key, QStringView name);
QString architectureNote();

// Content tables, one per family of rows (infotexts.h lists them).
struct SubjectText {
    const char* key;
    const char* description;
    const char* history;
};
struct SubjectNote {
    const char* key;
    const char* name;
    const char* text;
};

// The design tooltip of a hidden source picture ("StandGroundPic" gives
// "Stand Ground (D)"); empty for any other control.
QString sourceToolTip(QStringView control);

// The row tables, by filler. A table a later file fills in returns its rows
// here; a key without a row leaves the page as it is.
enum class RowTable { Buildings, Ages, RiseOfRome, Technologies, UnitChain, Towers, HeroesCheats };
const SubjectRow* findRow(RowTable table, QStringView key);
const std::vector<SubjectRow>& rows(RowTable table);

// The land units of the Barracks, Siege Workshop, Archery Range, Stable and
// Academy (part of the unit chain).
const std::vector<SubjectRow>& landUnitRows();
// The rest of the unit chain: boats and ships, Villager, Priest, walls and
// the Watch Tower.
const std::vector<SubjectRow>& seaAndSpecialRows();
// The fifteen buildings (keyed by BuildingLabel) and the Sentry, Guard and
// Ballista Towers.
const std::vector<SubjectRow>& buildingRows();
const std::vector<SubjectRow>& towerRows();
// The forty technologies of the Storage Pit, Market, Government Center and
// Temple.
const std::vector<SubjectRow>& technologyRows();
// The heroes, campaign units and cheat units.
const std::vector<SubjectRow>& heroCheatRows();
// The Rise of Rome subjects and the four ages (keyed by BuildingLabel); the
// ages' fixed lines of what they allow, as notes named "allows".
const std::vector<SubjectRow>& romeRows();
const std::vector<SubjectRow>& ageRows();
const std::vector<SubjectNote>& ageLines();

// A page as the writes leave it, for tests and tools: the last caption,
// text, visibility, tooltip, picture and colour of each control.
struct PageField {
    QString caption;
    QString text;
    QString tooltip;
    QString picture;
    int color = -1;      // -1: never written
    int visible = -1;    // -1: never written
};
struct PageModel {
    std::vector<std::pair<QString, PageField>> fields;
    QString members[3];  // ExactSpeed, ExactSpeed2, MoreInfLijn
    PageField* find(const QString& control);
    const PageField* find(const QString& control) const;
    PageField& at(const QString& control);
};
void applyToModel(PageModel& page, const Writes& writes);

} // namespace tw::info

#pragma once
// Inside the interpreter of the subject rows (subjectrows.h describes the
// notation): the writes each kind of cell makes (subjectcells.cpp) and the
// named hooks (subjecthooks.cpp), shared by the rows and the operations.
#include "subjectrows.h"

#include <map>

namespace tw::info::cells {

Write caption(const QString& target, const QString& value);
Write visible(const QString& target, bool on);
Write tip(const QString& target, const QString& value);
Write picture(const QString& target, const QString& source);
Write color9(const QString& target);
// A value into a label: its caption, then colour 9 when it is a bonus.
void valueWrites(Writes& out, const QString& target, const QString& value, bool bonus);

// A cell or operation that breaks the notation is an internal error.
[[noreturn]] void badNotation();

// The row's civilization overrides that apply to ctx, by column.
using Overrides = std::map<QString, QString>;
Overrides overridesFor(const SubjectRow& row, const CivContext& ctx);
const QString* findOverride(const Overrides& o, const char* column);

// Attack, Armor, LOS and Range into their label (AttackSkill, Armor, LOS, Range).
void statWrites(Writes& out, const char* cell, const QString& target, const QString* ovr, const CivContext& ctx);
// HP2 into Health(1).
void hp2Writes(Writes& out, const char* cell, const QString* ovr, const CivContext& ctx);
// Costs into the Food, Wood, Gold and Stone labels.
void costWrites(Writes& out, const char* costs, const Overrides& o);
// Prereq and Notes: UpgrReq's text.
QString upgradeText(const SubjectRow& row);

// The hook of a name, nullptr when there is none.
const Hook* findHook(QStringView name);

} // namespace tw::info::cells

/*
 * Keeps a table from names to hooks, functions that append writes too special for the plain
 * operations. hooks() builds the table with its built-in entries on first use; registerHook adds
 * to it and findHook looks a name up for the operation interpreter. A hook gets the list to append
 * to, the text after its name and the civilization context. Several of them reuse the attack label
 * and its picture to show something other than an attack.
 */
#include "subjectnotation.h"

#include <QHash>

namespace tw::info {

using namespace cells;

namespace {

const QString kSkill = QStringLiteral("AttackSkill");
const QString kImage = QStringLiteral("AttackImage");

// The attack box showing a value with a picture and one tooltip on both.
void attackBoxWrites(Writes& out, const QString& value, const QString& source, const QString& tooltip)
{
    out.push_back(visible(kSkill, true));
    out.push_back(visible(kImage, true));
    out.push_back(caption(kSkill, value));
    out.push_back(picture(kImage, source));
    out.push_back(tip(kSkill, tooltip));
    out.push_back(tip(kImage, tooltip));
}

// The table is a local static, so it exists whenever the first caller asks, even if that is a
// registration during program start.
QHash<QString, Hook>& hooks()
{
    static QHash<QString, Hook> table = [] {
        QHash<QString, Hook> h;
        h.insert(QStringLiteral("FramesHidden"), [](Writes& out, QStringView, const CivContext&) {
            for (const char* f : {"WhatFrame", "AttackFrame", "TextFrame"})
                out.push_back(visible(QString::fromLatin1(f), false));
        });
        h.insert(QStringLiteral("TimeMenuHidden"), [](Writes& out, QStringView, const CivContext&) {
            out.push_back({Write::TimeMenuHidden, QStringLiteral("METijdProduction"), {}});
        });
        h.insert(QStringLiteral("Capacity"), [](Writes& out, QStringView args, const CivContext&) {
            // The first space ends the picture name, so the name cannot hold a space but the
            // tooltip can. No caption is written here, unlike in attackBoxWrites: the number in
            // the box has to come from another write.
            const qsizetype sp = args.indexOf(u' ');
            const QString pic = (sp < 0 ? args : args.left(sp)).toString();
            const QString tooltip = sp < 0 ? QString() : args.mid(sp + 1).toString();
            out.push_back(visible(kSkill, true));
            out.push_back(visible(kImage, true));
            out.push_back(picture(kImage, pic));
            out.push_back(tip(kSkill, tooltip));
            out.push_back(tip(kImage, tooltip));
        });
        h.insert(QStringLiteral("TradePictures"), [](Writes& out, QStringView, const CivContext&) {
            const char* trade[][3] = {{"PictureOfTechnologie", "FoodImage", "Trade Food for Gold."},
                                      {"BijPicture(0)", "WoodImage", "Trade Wood For Gold."},
                                      {"BijPicture(1)", "StoneImage", "Trade Stone For Gold."}};
            // These controls may be hidden beforehand, so each one is made visible as well as
            // given its picture and tooltip.
            for (auto& s : trade) {
                const QString target = QString::fromLatin1(s[0]);
                out.push_back(visible(target, true));
                out.push_back(picture(target, QString::fromLatin1(s[1])));
                out.push_back(tip(target, QString::fromLatin1(s[2])));
            }
        });
        h.insert(QStringLiteral("Hourglass"), [](Writes& out, QStringView, const CivContext&) {
            out.push_back(visible(kSkill, true));
            // The offset moves the label itself, not the picture beside it.
            Write off{Write::Offset, kSkill, {}};
            off.n[0] = -50;
            out.push_back(off);
            out.push_back(caption(kSkill, QStringLiteral("100%")));
            out.push_back(visible(kImage, true));
            out.push_back(picture(kImage, QStringLiteral("ZandloperImage")));
            // Empty tooltips are written on purpose, so that an earlier tooltip of the attack box
            // does not stay on the hourglass.
            out.push_back(tip(kSkill, {}));
            out.push_back(tip(kImage, {}));
        });
        h.insert(QStringLiteral("PopulationDisplay"), [](Writes& out, QStringView, const CivContext&) {
            attackBoxWrites(out, QStringLiteral("0/4"), QStringLiteral("PopImage"),
                            QStringLiteral("Result to the population limit."));
        });
        h.insert(QStringLiteral("TransportDisplay"), [](Writes& out, QStringView args, const CivContext&) {
            attackBoxWrites(out, args.toString(), QStringLiteral("PopImage"), QStringLiteral("Transport capacity."));
        });
        // Siegecraft and Alchemy each add one to the attack; Siegecraft adds
        // one to line of sight and range.
        h.insert(QStringLiteral("SlingerStats"), [](Writes& out, QStringView, const CivContext& ctx) {
            // Example: with both techs attack is 1 + 1 + 1 = 3 and reach is 2, giving "2+3", "5+2"
            // and "4+2". With neither, the captions are "2+1", "5+1" and "4+1". The sum is shown
            // unadded.
            const bool siege = ctx.has(Tech::Siegecraft), alchemy = ctx.has(Tech::Alchemy);
            const int reach = siege ? 2 : 1;
            const int attack = 1 + int(siege) + int(alchemy);
            out.push_back(caption(kSkill, QStringLiteral("2+%1").arg(attack)));
            out.push_back(caption(QStringLiteral("LOS"), QStringLiteral("5+%1").arg(reach)));
            out.push_back(caption(QStringLiteral("Range"), QStringLiteral("4+%1").arg(reach)));
        });
        // "Chain Mail" stands for the three chain-mail technologies.
        h.insert(QStringLiteral("ChainMailPictures"), [](Writes& out, QStringView, const CivContext&) {
            // The main picture gets just its tooltip here; its image is left to other writes.
            out.push_back(tip(QStringLiteral("PictureOfTechnologie"), QStringLiteral("Chain Mail Infantry")));
            const char* more[][2] = {{"BijPicture(0)", "T2:112"}, {"BijPicture(1)", "T2:113"}};
            for (auto& m : more) {
                const QString target = QString::fromLatin1(m[0]);
                out.push_back(picture(target, QString::fromLatin1(m[1])));
                out.push_back(visible(target, true));
            }
        });
        h.insert(QStringLiteral("PiercingArmor"), [](Writes& out, QStringView args, const CivContext& ctx) {
            // Builds a cell in the row notation so that statWrites does the work: args "1" becomes
            // "PA 1, no shield part", which puts "1" in the Range label and the piercing picture
            // in RangeImage, with no shield added. The array is a named variable because
            // statWrites takes a bare pointer to its text.
            const QByteArray cell = QByteArrayLiteral("PA ") + args.toUtf8() + QByteArrayLiteral(", no shield part");
            statWrites(out, cell.constData(), QStringLiteral("Range"), nullptr, ctx);
        });
        return h;
    }();
    return table;
}

} // namespace

// The pointer leads into the hash table, and a later registerHook may move the entries, so use it
// at once and do not keep it.
const Hook* cells::findHook(QStringView name)
{
    auto it = hooks().constFind(name.toString());
    return it == hooks().constEnd() ? nullptr : &it.value();
}

void registerHook(const QString& name, Hook hook)
{
    // insert replaces an entry of the same name, so a built-in hook can be overridden this way.
    hooks().insert(name, std::move(hook));
}

QStringList hookNames()
{
    QStringList names = hooks().keys();
    // The hash gives its keys in no fixed order; sorting makes the list the same each time.
    names.sort();
    return names;
}

} // namespace tw::info

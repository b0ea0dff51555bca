/*
 * Maps the names of the quick-start list to the code that opens each window. Both public functions
 * walk the same table in order and compare the whole name, case included, so a name that
 * quickStartKnows accepts is one that quickStart can open. An unknown name makes quickStart return
 * without opening anything, so a caller that needs to tell the difference asks quickStartKnows
 * first.
 */
#include "quickstart.h"

#include "opstartform.h"

#include "chooser/hoofdform.h"
#include "quickref/bugsform.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/hotkeysform.h"
#include "quickref/randomsetsform.h"
#include "quickref/tipsform.h"
#include "reference/fulltechtree.h"

#include <functional>
#include <utility>
#include <vector>

using namespace tw;

namespace {

const std::vector<std::pair<QString, std::function<void()>>>& entries()
{
    // Built on the first call and shared after that; the lambdas look up their forms only when
    // run, so checking a name creates no window.
    static const std::vector<std::pair<QString, std::function<void()>>> table = {
        {QStringLiteral("Bugs List"), [] { form<BugsForm>().Show(); }},
        {QStringLiteral("Cheat Database AoE"),
         [] {
             form<CheatDatabaseForm>().setCaption(QStringLiteral("AoE Cheats"));
             form<CheatDatabaseForm>().Show();
         }},
        {QStringLiteral("Cheat Database RoR"), [] { form<OpstartForm>().ShowRoRCheats(); }},
        {QStringLiteral("Civilization Chooser"),
         [] {
             form<HoofdForm>().Show();
             // The Chooser creates this button as "&Go Back"; opened alone, it has no visible main
             // screen to go back to.
             form<HoofdForm>().ui().ExitCommand->setText(QStringLiteral("Exit"));
         }},
        {QStringLiteral("Full Tech Tree"), [] { form<FullTechTree>().Show(); }},
        {QStringLiteral("Hotkeys"), [] { form<HotkeysForm>().Show(); }},
        {QStringLiteral("Random Settings"),
         [] {
             form<RandomSetsForm>().Show();
             form<RandomSetsForm>().ui().Command2->setText(QStringLiteral("Exit"));
         }},
        {QStringLiteral("Tips AoE"),
         [] {
             form<TipsForm>().setCaption(QStringLiteral("AoE Tips"));
             form<TipsForm>().Show();
         }},
        {QStringLiteral("Tips RoR"),
         [] {
             form<TipsForm>().setCaption(QStringLiteral("RoR Tips"));
             form<TipsForm>().Show();
         }},
    };
    return table;
}

} // namespace

bool quickStartKnows(const QString& entry)
{
    for (const auto& [name, open] : entries())
        if (name == entry)
            return true;
    return false;
}

void quickStart(const QString& entry)
{
    for (const auto& [name, open] : entries())
        if (name == entry) {
            open();
            return;
        }
}

// Renders windows to PNG files for a look at them:
//   QT_QPA_PLATFORM=offscreen build-test/bin/tornwick_snapshot <folder> [window ...]
// A window "info:<subject>" or "info:<subject>@<civilization>" is the
// information window on that subject, for that civilization of the tree.
#include "app/loginform.h"
#include "app/opstartform.h"
#include "app/services.h"
#include "app/splashform.h"
#include "chooser/civform.h"
#include "chooser/hoofdform.h"
#include "quickref/bugsform.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/hotkeysform.h"
#include "quickref/randomsetsform.h"
#include "quickref/rorform.h"
#include "quickref/tipsform.h"
#include "reference/fulltechtree.h"
#include "reference/gatheringratesform.h"
#include "reference/infoform.h"
#include "reference/resourcesform.h"
#include "reference/showinfo.h"
#include "runtime/application.h"
#include "runtime/form.h"
#include "strategy/strategyform.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStyleFactory>

#include <functional>
#include <map>

using namespace tw;

// Turns window names from the command line into PNG files in one folder, by showing each form,
// letting Qt paint it and grabbing its widget. Names starting with "info:" are handled first,
// through the controls of the first tree; the rest are looked up in a table of getters. With no
// names, the whole table is rendered and no information window.
int main(int argc, char** argv)
{
    // The platform plugin is chosen while QApplication is constructed, so the preference has to be
    // set before that.
    preferOffscreenPlatform();
    QApplication app(argc, argv);
    setUpApplication(app);
    registerWindowServices();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    // Each getter runs only when its window is rendered, so a window that was not asked for is not
    // prepared here. Those that need a caption or a subject set it before returning the form,
    // ahead of Show().
    const std::map<QString, std::function<Form&()>> windows = {
        {QStringLiteral("login"), [] () -> Form& { return form<LoginForm>(); }},
        {QStringLiteral("splash"), [] () -> Form& { return form<frmSplash>(); }},
        {QStringLiteral("main"), [] () -> Form& { return form<OpstartForm>(); }},
        {QStringLiteral("chooser"), [] () -> Form& { return form<HoofdForm>(); }},
        {QStringLiteral("civ"), [] () -> Form& { return form<CivForm>(); }},
        {QStringLiteral("tree1"), [] () -> Form& { return form<FullTechTree>(); }},
        {QStringLiteral("tree2"), [] () -> Form& { return form<FullTechTree2>(); }},
        {QStringLiteral("tree3"), [] () -> Form& { return form<FullTechTree3>(); }},
        {QStringLiteral("tree4"), [] () -> Form& { return form<FullTechTree4>(); }},
        {QStringLiteral("gathering"), [] () -> Form& { ShowInfoVillager(); return form<GatheringRatesForm>(); }},
        {QStringLiteral("resources"), [] () -> Form& {
             form<ResourcesForm>().setCaption(QStringLiteral("Wood"));
             return form<ResourcesForm>();
         }},
        {QStringLiteral("cheats"), [] () -> Form& {
             form<CheatDatabaseForm>().setCaption(QStringLiteral("AoE Cheats"));
             return form<CheatDatabaseForm>();
         }},
        {QStringLiteral("tips"), [] () -> Form& {
             form<TipsForm>().setCaption(QStringLiteral("AoE Tips"));
             return form<TipsForm>();
         }},
        {QStringLiteral("bugs"), [] () -> Form& { return form<BugsForm>(); }},
        {QStringLiteral("ror"), [] () -> Form& { return form<RoRForm>(); }},
        {QStringLiteral("random"), [] () -> Form& { return form<RandomSetsForm>(); }},
        {QStringLiteral("strategy"), [] () -> Form& { return form<StrategyForm>(); }},
        {QStringLiteral("hotkeys"), [] () -> Form& { return form<HotkeysForm>(); }},
    };
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    for (const QString& name : wanted) {
        if (!name.startsWith(QLatin1String("info:")))
            continue;
        // "info:Storage Pit@Greek" gives the subject "Storage Pit" and the civilization "Greek";
        // without an "@" the civilization is empty.
        const QString subject = name.mid(5).section(u'@', 0, 0);
        const QString civ = name.section(u'@', 1);
        // Both controls are set on every pass, before the subject is shown, so a civilization from
        // an earlier name does not carry over to one without.
        auto& tree = form<FullTechTree>().ui();
        tree.WelkeCiv->setCaption(civ);
        tree.HebbenCheck->setValue(!civ.isEmpty());
        showInfoSubject(subject);
        QApplication::processEvents();
        QString file = name.mid(5);
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@]+")), QStringLiteral("_"));
        form<InfoForm>().window()->grab().save(out + QStringLiteral("/info_") + file + QStringLiteral(".png"));
    }
    for (const auto& [name, get] : windows) {
        // An "info:" name also makes the list non-empty, so asking for information windows alone
        // renders nothing here. A name missing from the table matches nothing and writes no file.
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        Form& f = get();
        f.Show();
        QApplication::processEvents();
        f.window()->grab().save(out + u'/' + name + QStringLiteral(".png"));
    }
    // Widgets must go while the QApplication still exists, and app ends with main.
    forms().destroyAll();
    return 0;
}

/*
 * Supplies the entries of an expansion overview, each with a display text, a kind and the data
 * that kind needs, plus a separate text of novelties. Small builders, one per kind, add the list
 * prefix and fill in only the fields their kind uses. The long texts are kept as hand-broken
 * lines, which boxText joins when rorEntries first builds its table. That table is built once and
 * shared, while rorNoveltiesText makes its string on each call.
 */
#include "rortexts.h"

namespace tw {

namespace {

using K = RoREntryKind;

// The line break for the box texts and for the novelties text; changing it changes both.
const QString kCrLf = QStringLiteral("\r\n");

QString heading(const QString& text)
{
    return QStringLiteral("\u00B7 ") + text;
}

// Indents an entry under its heading with three spaces and a hyphen, with no space after the
// hyphen: "Roman" becomes "   -Roman". Code that needs the bare name should take it from another
// field, not from the text.
QString item(const QString& text)
{
    return QStringLiteral("   -") + text;
}

RoREntry summary(const QString& text, const QString& sentence)
{
    // The sentence becomes the only box. The designators here and in the other builders must
    // follow the order in which RoREntry declares its fields, or the code does not compile; fields
    // left out keep their defaults.
    return RoREntry{.text = heading(text), .kind = K::Summary, .boxes = {sentence}};
}

// Makes an entry with two boxes, first and then second, each joined from its own lines. The title
// is passed separately because it can differ from the list text: "Roman" is listed, but its title
// is "Rome".
RoREntry history(const QString& text, const QString& title, const QStringList& first, const QStringList& second)
{
    return RoREntry{.text = item(text), .kind = K::History, .title = title, .boxes = {boxText(first), boxText(second)}};
}

// Like history(), but with a single box, so code that reads the boxes of a campaign must not
// expect a second one.
RoREntry campaign(const QString& text, const QString& title, const QStringList& lines)
{
    return RoREntry{.text = item(text), .kind = K::Campaign, .title = title, .boxes = {boxText(lines)}};
}

RoREntry information(const QString& subject)
{
    // The name is stored twice: "Camel Rider" gives the text "   -Camel Rider" and the subject
    // "Camel Rider". The subject stays free of the prefix, so it can serve as a plain name; a
    // renamed entry changes both at once. No box or title is set, so this entry carries no body
    // text of its own.
    return RoREntry{.text = item(subject), .kind = K::Information, .subject = subject};
}

RoREntry map(const QString& text, const QString& picture, const QString& caption)
{
    // The picture is a bare file name without a folder, such as "narrows.gif", and must match the
    // name of the picture as stored. The caption is kept apart from the list text, so changing one
    // leaves the other as it was.
    return RoREntry{.text = item(text), .kind = K::Map, .picture = picture, .caption = caption};
}

// ------------------------------------------------------------- histories

const QStringList kCarthage1 = {
    QStringLiteral("   For most of its history Carthage was no enemy of Rome. The two cities"),
    QStringLiteral("signed treaties in 509 and 348 BC that split the western sea between them:"),
    QStringLiteral("Roman ships kept away from the African coast beyond the Fair Cape, and"),
    QStringLiteral("Carthaginian raiders left the Latin towns alone. When Pyrrhus of Epirus"),
    QStringLiteral("invaded Italy, a Carthaginian fleet sailed up to Ostia to offer Rome help."),
    QStringLiteral("   What turned partners into rivals was Sicily. Carthage had held the west of"),
    QStringLiteral("the island for centuries, and once Rome had taken the Greek cities of the"),
    QStringLiteral("Italian south, only the narrow Strait of Messina lay between the two powers."),
    QStringLiteral("   Each side misjudged the other. Carthage saw a nation of farmers without a"),
    QStringLiteral("fleet worth the name; Rome saw a rich city that paid others to fight for it."),
    QStringLiteral("Both were wrong, and the three wars that followed took well over a century"),
    QStringLiteral("to settle which of them would rule the Mediterranean."),
};
// Second box of the Carthaginian entry, in two paragraphs. Here and in the other texts a paragraph
// begins with three spaces and has no empty line before it, so dropping those spaces would run two
// paragraphs together.
const QStringList kCarthage2 = {
    QStringLiteral("   Rome and Carthage first came to blows over Sicily. In 264 BC both answered"),
    QStringLiteral("a call for help from Messana, and the First Punic War began. Rome, a land"),
    QStringLiteral("power, built a fleet, fitted its ships with a boarding bridge, the corvus,"),
    QStringLiteral("and won at Mylae in 260 BC. A Roman army landed in Africa, but it was"),
    QStringLiteral("destroyed in 255 BC, and storms sank whole Roman fleets in the years after."),
    QStringLiteral("   The war lasted twenty-three years and cost both sides hundreds of ships."),
    QStringLiteral("It ended in 241 BC with a Roman victory off the Aegates Islands. Carthage gave"),
    QStringLiteral("up Sicily and paid a heavy indemnity in silver. Its unpaid mercenaries then"),
    QStringLiteral("rose in revolt, and while Carthage fought them Rome took Sardinia and Corsica"),
    QStringLiteral("as well. The bitterness of that loss led to Hannibal's war a generation later."),
};

// First box of the Macedonian entry, in three paragraphs. The lines are broken by hand and nothing
// here measures or wraps them, so an edit that lengthens a line means breaking the ones after it
// again.
const QStringList kMacedon1 = {
    QStringLiteral("   Macedon was a kingdom of hill country and plains north of the Greek city"),
    QStringLiteral("states. Its people spoke Greek but were long looked down on by the cities"),
    QStringLiteral("of the south. That changed under King Philip II, who took the throne in"),
    QStringLiteral("359 BC. Philip rebuilt the army around a phalanx of pikemen armed with the"),
    QStringLiteral("long sarissa, backed by the heavy cavalry of the Companions."),
    QStringLiteral("   With this army and the gold of his mines he brought Thessaly, Thrace and"),
    QStringLiteral("the Greek cities under his control, beating Athens and Thebes at Chaeronea"),
    QStringLiteral("in 338 BC. He was murdered in 336 BC while he prepared a war on Persia."),
    QStringLiteral("   His son Alexander took up the plan. He crossed into Asia in 334 BC, beat"),
    QStringLiteral("the Persian armies at the Granicus, at Issus and at Gaugamela, took Egypt,"),
    QStringLiteral("Babylon and Persepolis and marched on as far as the Indus. In eleven years"),
    QStringLiteral("he won an empire greater than any the world had known, from Greece to India."),
    QStringLiteral("He died in Babylon in 323 BC, not yet thirty-three years old."),
};
// Second box of the Macedonian entry, a single paragraph. It takes up the story at Alexander's
// death, where the first box ends, so the two lists must be passed to history() in this order.
const QStringList kMacedon2 = {
    QStringLiteral("   Alexander left no grown heir, and his generals fought over his empire for"),
    QStringLiteral("forty years. Out of it came three great houses: the line of Ptolemy on the"),
    QStringLiteral("Nile, that of Seleucus in Syria and Babylonia, and Antigonus's in Macedon. Rome"),
    QStringLiteral("beat the Antigonid kings at Cynoscephalae in 197 BC and at Pydna in 168 BC,"),
    QStringLiteral("and in 146 BC Macedon became a Roman province."),
};

// First box of the Palmyran entry. It introduces Odaenathus in its last paragraph, and the second
// box relies on that when it opens with his murder.
const QStringList kPalmyra1 = {
    QStringLiteral("   Palmyra grew up around an oasis in the Syrian desert, halfway between the"),
    QStringLiteral("Mediterranean coast and the river Euphrates. Caravans carrying silk, spices"),
    QStringLiteral("and incense from the Persian Gulf and from India passed through it on their"),
    QStringLiteral("way to the cities of the Roman Empire, and Palmyrene merchants grew rich by"),
    QStringLiteral("guiding and guarding them across the desert."),
    QStringLiteral("   The city came under Roman rule in the first century AD but kept its own"),
    QStringLiteral("council and its own archers and camel riders, who policed the trade routes."),
    QStringLiteral("Its temples and colonnaded streets mixed Greek, Roman and Syrian styles."),
    QStringLiteral("   Standing between Rome and Persia, Palmyra profited from both. When the"),
    QStringLiteral("Persian king Shapur I captured the emperor Valerian in 260 AD, the Palmyrene"),
    QStringLiteral("prince Odaenathus drove the Persians back for Rome, and Rome rewarded him"),
    QStringLiteral("with the command of its eastern provinces."),
};
// Second box of the Palmyran entry. Each string is one line of the box: a comma lost between two
// of them would silently join them into one longer line, because adjacent literals are merged or
// the macro call breaks.
const QStringList kPalmyra2 = {
    QStringLiteral("   Odaenathus was murdered in 267 AD. His widow Zenobia ruled in the name of"),
    QStringLiteral("their young son Vaballathus and set out to make Palmyra an empire of its own."),
    QStringLiteral("Her armies took Egypt in 270 AD and much of Asia Minor, while Rome was torn"),
    QStringLiteral("by civil wars and by invasions on its other frontiers."),
    QStringLiteral("   Zenobia gathered scholars at her court and was remembered as learned, bold"),
    QStringLiteral("and at home in the saddle. Coins were struck that named her son emperor."),
    QStringLiteral("   The emperor Aurelian answered in 272 AD. He took back Asia Minor and Egypt,"),
    QStringLiteral("beat the Palmyrene armoured cavalry at Immae and at Emesa and laid siege to"),
    QStringLiteral("Palmyra. Zenobia tried to escape to the Persians but was caught at the river"),
    QStringLiteral("Euphrates. She was led through Rome in Aurelian's triumph and is said to have"),
    QStringLiteral("lived out her life in a villa near Tibur. After a second revolt in 273 AD"),
    QStringLiteral("Palmyra was sacked, and it never won back its wealth."),
};

// First box of the Roman entry. Lines carry no space at their end, since the CR LF put between
// them already separates the words.
const QStringList kRome1 = {
    QStringLiteral("   Rome began as a cluster of villages on the hills beside the river Tiber."),
    QStringLiteral("Legend says that Romulus founded it in 753 BC. Its last king was driven out"),
    QStringLiteral("around 509 BC, and Rome became a republic, led by two consuls elected every"),
    QStringLiteral("year, a senate and the assemblies of its citizens."),
    QStringLiteral("   Step by step Rome brought the peoples of Italy under its rule and bound"),
    QStringLiteral("them to it with treaties, colonies and roads. Its legions, drawn up in"),
    QStringLiteral("flexible maniples and later in cohorts, beat Carthage, Macedon and the"),
    QStringLiteral("Seleucid kings, and by the first century BC Rome ruled the Mediterranean."),
    QStringLiteral("   Civil wars ended the republic. Julius Caesar's heir Octavian became the"),
    QStringLiteral("first emperor, Augustus, in 27 BC. The empire lasted in the west until"),
    QStringLiteral("476 AD, and in the east, ruled from Constantinople, until 1453."),
};
// Second box of the Roman entry, three lines in one paragraph. The two boxes of an entry need not
// be of similar length: the first has eleven lines.
const QStringList kRome2 = {
    QStringLiteral("   Rome's law, its Latin tongue, its roads and cities and the Christian church"),
    QStringLiteral("that grew up inside its empire shaped Europe for the centuries that followed,"),
    QStringLiteral("and its ideas of citizenship and of the republic live on to this day."),
};

// -------------------------------------------------------------- campaigns

const QStringList kAveCaesar = {
    QStringLiteral("   Follow the career of Gaius Julius Caesar, from the young noble held for"),
    QStringLiteral("ransom by pirates to the master of Rome. Lead his legions through the"),
    QStringLiteral("conquest of Gaul and across the sea to Britain, hold the double ring of"),
    QStringLiteral("siege works at Alesia against the army of Vercingetorix, and cross the"),
    QStringLiteral("Rubicon into the civil war against Pompey the Great that decides who will"),
    QStringLiteral("rule the Roman world."),
};
// The only box of its campaign entry. Like the other campaign texts it is one paragraph, with the
// three-space indent on its first line only.
const QStringList kEnemiesOfRome = {
    QStringLiteral("   Not every people welcomed the legions. Take the side of those who stood"),
    QStringLiteral("against Rome, among them Hannibal of Carthage, who led an army with war"),
    QStringLiteral("elephants over the Alps and into Italy. Every victory has to be won against"),
    QStringLiteral("an enemy with more men, better roads and deeper pockets, an enemy that"),
    QStringLiteral("never gives up a war it has started: strike where Rome is weak, and do not"),
    QStringLiteral("let it bring its whole strength to bear."),
};
// Campaign text, joined by campaign() itself, so the list is passed as it is and not through
// boxText first.
const QStringList kPaxRomana = {
    QStringLiteral("   Rome rules the Mediterranean, but the peace of the empire has to be won and"),
    QStringLiteral("then kept. Fight the sea battle at Actium that makes Octavian master of the"),
    QStringLiteral("Roman world, restore order when rival generals fight for the throne, carry"),
    QStringLiteral("the eagles east against Parthia, bring the rebel queen Zenobia of Palmyra"),
    QStringLiteral("to heel and, at the last, hold the frontier against the peoples pressing"),
    QStringLiteral("in from beyond the Danube."),
};
// Five lines where the other campaign texts have six; the line count is free, as the join takes
// whatever the list holds.
const QStringList kRiseOfRome = {
    QStringLiteral("   Lead Rome from a small town on the Tiber to the mistress of Italy and"),
    QStringLiteral("beyond. Unite the Latin towns, hold off King Pyrrhus of Epirus and his war"),
    QStringLiteral("elephants, carry the war against Carthage to Sicily and Spain, and take the"),
    QStringLiteral("legions east to break the Macedonian phalanx. Each victory brings new lands,"),
    QStringLiteral("new enemies and a larger army to command."),
};

} // namespace

QString boxText(const QStringList& lines)
{
    // Puts CR LF between the lines and none after the last, so two lines "a" and "b" give "a", CR
    // LF, "b". A single line comes back unchanged, and an empty list gives an empty string.
    return lines.join(kCrLf);
}

// The table is filled on the first call, and later calls return the same one, so references to its
// entries stay valid. It copies from the text lists above, which are initialised at program start;
// calling this from the initialiser of a global in another source file could run before they
// exist.
const std::vector<RoREntry>& rorEntries()
{
    // Order carries the grouping: a summary is followed by its own entries up to the next summary,
    // and no field links the two. There are 26 entries in five groups, with summaries at indexes
    // 0, 5, 11, 16 and 21. An entry inserted in the middle shifts the later indexes and has to
    // stand under the right summary, whose sentence names its members by hand and must be changed
    // along with them.
    static const std::vector<RoREntry> entries = {
        summary(QStringLiteral("Four new civilizations:"),
                QStringLiteral("The four new civilizations, including the Carthginian, the Macedonian, the Palmyran "
                               "and the Roman civilization.")),
        history(QStringLiteral("Carthaginian"), QStringLiteral("Carthage: The Torn in Rome's Side"), kCarthage1,
                kCarthage2),
        history(QStringLiteral("Macedonian"), QStringLiteral("Macedonian: The World's First Great Conqueror"),
                kMacedon1, kMacedon2),
        history(QStringLiteral("Palmyran"), QStringLiteral("Palmyra: Zenobia's Rebellion"), kPalmyra1, kPalmyra2),
        history(QStringLiteral("Roman"), QStringLiteral("Rome"), kRome1, kRome2),
        summary(QStringLiteral("Five new units:"),
                QStringLiteral("The five new units including, the Armored Elephant, the Camel Rider, the Scythe "
                               "Chariot, the Fire Galley and the Slinger.")),
        information(QStringLiteral("Armored Elephant")),
        information(QStringLiteral("Camel Rider")),
        information(QStringLiteral("Fire Galley")),
        information(QStringLiteral("Scythe Chariot")),
        information(QStringLiteral("Slinger")),
        summary(QStringLiteral("Four new technologies:"),
                QStringLiteral("Four new technologies including, Logistics, Martyrdom, Medicine and Tower Shield.")),
        information(QStringLiteral("Logistics")),
        information(QStringLiteral("Martyrdom")),
        information(QStringLiteral("Medicine")),
        information(QStringLiteral("Tower Shield")),
        summary(QStringLiteral("Four new campaigns."),
                QStringLiteral("Four new Expansion Pack campaigns, including 'Ave Ceasar', 'Enemies of Rome', 'Pax "
                               "Romana' and 'Rise of Rome'.")),
        campaign(QStringLiteral("Expansion Pack Ave Caesar"), QStringLiteral("Expansion Pack Ave Caesar"), kAveCaesar),
        campaign(QStringLiteral("Expansion Pack Enemies of Rome"), QStringLiteral("Expansion Pack Enemies of Rome"),
                 kEnemiesOfRome),
        campaign(QStringLiteral("Expansion Pack Pax Romana"), QStringLiteral("Expansion Pack Pax Romana"), kPaxRomana),
        campaign(QStringLiteral("Expansion Pack Rise Of Rome"), QStringLiteral("Expansion Pack Rise of Rome"),
                 kRiseOfRome),
        summary(QStringLiteral("New map types:"),
                QStringLiteral("Four new map types, including Continental, Hill Country, Mediterranean and Narrow "
                               "maps.")),
        map(QStringLiteral("Continental"), QStringLiteral("continental.gif"), QStringLiteral("Continental")),
        map(QStringLiteral("Hill Country"), QStringLiteral("hillcountry.gif"), QStringLiteral("Hill Country")),
        map(QStringLiteral("Mediterranean"), QStringLiteral("meditteranean.gif"), QStringLiteral("Meditteranean Map")),
        map(QStringLiteral("Narrows"), QStringLiteral("narrows.gif"), QStringLiteral("Narrows")),
    };
    return entries;
}

QString rorNoveltiesText()
{
    // Each line brings its own middle dot and space. These are plain lines, not RoREntry values,
    // so they have no kind or further data.
    const QStringList lines = {
        QStringLiteral("\u00B7 Double-click a unit to select every unit of that type on the screen."),
        QStringLiteral("\u00B7 Pick 'Random' as your civilization and the game chooses one for you."),
        QStringLiteral("\u00B7 The settings of the game can be looked up while the game is played."),
        QStringLiteral("\u00B7 Jump to the place a sound cue came from, such as a town under attack."),
        QStringLiteral("\u00B7 Queue up to five units at a building instead of training them one by one."),
        QStringLiteral("\u00B7 A new and larger map size: Gigantic."),
    };
    // Joined in the same way as a box text: six lines with five CR LF between them and none at the
    // end.
    return lines.join(kCrLf);
}

} // namespace tw

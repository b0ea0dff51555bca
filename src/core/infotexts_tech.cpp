// Histories of the technologies of the Storage Pit, the Market, the
// Government Center and the Temple. The Leather Armor, Scale Armor and Chain
// Mail rows share one history per armor, under the infantry technology.
#include "infotexts.h"

namespace tw::info {

// Provides the histories of 33 technologies as one constant table, built on the first call and
// shared by later ones. Every row passes nullptr where a description would go, so a caller has to
// take the null as a sign that only the history can be shown from here. The rows are grouped by
// the building that researches them, but the group exists only as source comments and cannot be
// read from the data. A caller therefore finds a row by its name and has to get the building from
// elsewhere. Four further technologies, among them Tower Shield and Medicine, have their rows in
// the Rome table.
const std::vector<SubjectText>& technologyTexts()
{
    // The nullptr in the middle has to stay even though it is the same in each row: without it the
    // history would move into the description's place. The groups hold 8, 11, 7 and 7 rows, which
    // makes 33. Within the first, the attack line is Tool Working, Metal Working and Metallurgy,
    // and the armor line is Leather, Scale and Chain Mail, which agrees with the three levels each
    // that the Scythe Chariot note promises. Since an armor's history also serves riders and
    // archers, its wording has to suit them and not just the infantry in its name.
    static const std::vector<SubjectText> texts = {
        // Storage Pit.
        {"Tool Working", nullptr,
         "Better tools made better weapons. Flint knappers learned to shape long, sharp blades, and the first "
         "copper smiths hammered and cast axes and daggers that held an edge; the warrior who carried them struck "
         "harder than one armed with wood and stone."},
        {"Leather Armor Infantry", nullptr,
         "Hardened leather was the first armor: hide boiled or soaked in wax, shaped into jerkins, caps and "
         "shields. It was light, cheap and easy to make, and it turned glancing blows and arrows shot from far "
         "away, for foot soldiers, riders and archers alike."},
        {"Metal Working", nullptr,
         "Bronze, an alloy of copper and tin, was harder than copper alone and could be cast into moulds. Smiths of "
         "the Bronze Age made swords, spearheads and axes in quantity, and control of the tin trade became a matter "
         "of war and diplomacy."},
        {"Scale Armor Infantry", nullptr,
         "Scale armor was made of small plates of bronze or iron sewn in overlapping rows onto a coat of cloth or "
         "leather, like the scales of a fish. Chariot crews of Egypt and Mesopotamia wore it, and later whole "
         "armies of foot soldiers and horsemen."},
        {"Bronze Shield", nullptr,
         "The great round shield of the Greek hoplite was made of wood faced with a thin sheet of bronze. Held on "
         "the left arm, it covered its bearer from chin to knee and half of the man beside him, and a wall of such "
         "shields could stand under a rain of arrows."},
        {"Metallurgy", nullptr,
         "Iron ore is common, but iron must be smelted at high heat and worked while hot. When smiths learned to "
         "forge iron and to harden it into steel, weapons became cheaper and tougher, and the Iron Age armed far "
         "larger armies than the Bronze Age had."},
        {"Chain Mail Infantry", nullptr,
         "Mail was made of thousands of small iron rings, each linked through four others. It was probably invented "
         "by the Celts, and the Romans adopted it for their legions; flexible and strong, it protected soldiers of "
         "every kind against cuts and arrows."},
        {"Iron Shield", nullptr,
         "Iron rims, bosses and facings made shields stronger against heavy blows and missiles. The Roman scutum, "
         "a tall curved shield of plywood with an iron boss, let legionaries lock their shields together into the "
         "testudo, the tortoise, under a hail of arrows and stones."},

        // Market.
        {"Wood Working", nullptr,
         "Bronze and iron tools let carpenters saw planks, cut joints and bend wood with steam. Better woodwork gave "
         "stronger bows and lighter arrows, as well as ships, carts and houses, and woodcutters felled trees far "
         "faster with a metal axe."},
        {"Stone Mining", nullptr,
         "Quarrymen split stone by cutting rows of holes and driving in wooden wedges that swelled when soaked. The "
         "Egyptians quarried granite at Aswan for obelisks and limestone for the pyramids, and slingers chose their "
         "stones with care or cast them in lead."},
        {"Gold Mining", nullptr,
         "Gold was first washed from river sand; later miners followed the veins deep into the rock. The mines of "
         "Nubia made Egypt rich, and the legend of the golden fleece may remember how gold was caught in sheepskins "
         "laid in the streams of the Caucasus."},
        {"Domestication", nullptr,
         "Sheep, goats, cattle and pigs were tamed in the Near East some ten thousand years ago. Herds gave milk, "
         "meat, wool and leather, and oxen pulled ploughs and carts, so a village that kept animals had food through "
         "the whole year."},
        {"Artisanship", nullptr,
         "With the growth of towns, craftsmen worked full time at their trade: carpenters, wheelwrights, bowyers and "
         "fletchers. Their skill passed from master to apprentice, and the composite bow of wood, horn and sinew "
         "was one of their finest works."},
        {"Wheel", nullptr,
         "The wheel appeared in Mesopotamia and on the steppes around 3500 BC, first as solid discs of wood on "
         "heavy carts. Spoked wheels, light and fast, came later and made the war chariot possible; on the farm, "
         "carts let villagers carry far larger loads."},
        {"Plow", nullptr,
         "The first plough was a pointed stick dragged through the earth; the ard pulled by oxen broke far more "
         "ground than a hoe. With it a family could work larger fields, and the surplus it produced fed the growing "
         "cities."},
        {"Craftsmanship", nullptr,
         "In the workshops of the great cities, craftsmen refined their trades into arts. Roman and Greek engineers, "
         "carpenters and smiths built machines to exact measures, and written manuals passed on their methods."},
        {"Siegecraft", nullptr,
         "Besiegers dug mines under walls, built ramps of earth against them and battered them with rams. The "
         "Assyrians were the first masters of the siege, and their reliefs show sappers prying stones out of city "
         "walls under the cover of shields."},
        {"Coinage", nullptr,
         "The Lydians of Anatolia struck the first coins around 600 BC, from electrum, a natural alloy of gold and "
         "silver. Coins of a known weight and purity made trade and taxes simpler, and Greek cities soon stamped "
         "their own with the emblem of the city."},
        {"Irrigation", nullptr,
         "The first civilizations grew up on rivers that farmers tamed with canals, dykes and basins. In Egypt the "
         "flood of the Nile was led over the fields, in Mesopotamia canals carried water far from the rivers, and "
         "the shaduf lifted it by hand."},

        // Government Center.
        {"Nobility", nullptr,
         "The nobles of the ancient world fought on horseback or from chariots, with the best weapons and armor "
         "their wealth could buy. Trained for war from childhood, they formed the elite of armies from Egypt and "
         "Persia to Macedon."},
        {"Writing", nullptr,
         "Writing began in Sumer around 3200 BC as marks pressed into clay to record grain and goods, and grew into "
         "cuneiform. Egypt developed hieroglyphs, and the Phoenicians an alphabet of a few signs that the Greeks "
         "and Romans took over."},
        {"Architecture", nullptr,
         "Ancient builders learned to raise ever larger buildings of stone and brick: the pyramids of Egypt, the "
         "ziggurats of Mesopotamia and later the arches, vaults and concrete of Rome. Master builders planned their "
         "works with rope, square and level."},
        {"Engineering", nullptr,
         "Greek and Roman engineers built bridges, aqueducts, harbors and war machines with careful calculation. "
         "Archimedes of Syracuse studied the lever and the pulley, and his machines kept a Roman fleet from his city "
         "for two years."},
        {"Aristocracy", nullptr,
         "In the Greek cities power lay for centuries with the aristocrats, the best born. They could afford the "
         "full armor of the hoplite and time for exercise, and they led their fellow citizens in the front rank of "
         "the phalanx."},
        {"Alchemy", nullptr,
         "Alchemy grew out of the workshops of Egypt, where craftsmen dyed cloth, colored metals and mixed "
         "substances of every kind. Their knowledge of fire, metals and compounds found its way into weapons, such "
         "as the burning mixtures hurled at enemy ships and walls."},
        {"Ballistics", nullptr,
         "Ancient engineers studied how missiles flew and built their machines to formulas: the size of a catapult "
         "was reckoned from the weight of the stone it threw. Better aim made archers and engines dangerous even to "
         "moving targets."},

        // Temple.
        {"Polytheism", nullptr,
         "The peoples of the ancient world honoured many gods, each with a sphere of its own: the sky, the sea, the "
         "harvest, war, the city. Festivals and processions in their honour filled the calendar and brought the "
         "priests out among the people."},
        {"Mysticim", nullptr,
         "The mystery cults promised their initiates secret knowledge and protection. At Eleusis in Greece, and "
         "later in the cults of Isis and Mithras, believers went through rites that they were forbidden to reveal, "
         "and felt themselves changed by them."},
        {"Astrology", nullptr,
         "The priests of Babylon watched the sky night after night and recorded the movements of the moon and the "
         "planets, which they read as signs of the gods. Their observations gave us the zodiac and laid the ground "
         "of astronomy."},
        {"Monotheism", nullptr,
         "The belief in a single god appeared in Egypt under the pharaoh Akhenaten, who worshipped the sun disc Aten "
         "alone, and took lasting root among the Hebrews. A faith that claimed the whole truth could win converts "
         "among enemies as well as friends."},
        {"Afterlife", nullptr,
         "The Egyptians believed that the dead lived on if their bodies were preserved and their tombs supplied. "
         "Mummies, the Book of the Dead and the pyramids all served the life to come, and faith in it gave the "
         "priests great authority."},
        {"Jihad", nullptr,
         "Religious zeal could turn farmers and herders into fierce fighters for a holy cause. Such fervour made "
         "ordinary people leave their work for war, bold in battle but lost to the fields while it lasted."},
        {"Fanaticism", nullptr,
         "Fanatical believers would do anything for their faith and their gods. Among them were temple warriors and "
         "zealous priests who spared no effort to spread their religion and to win others over to it."},
    };
    // A search that finds no row has to be handled by the caller, for instance when it asks for
    // Logistics or for the cavalry form of an armor: the first is kept in another table, and the
    // second has no row of its own, so its name must be mapped to the infantry one before
    // searching. Positions are a poor substitute for names, because a row inserted in the Storage
    // Pit group would shift the Market, Government Center and Temple rows after it by one.
    return texts;
}

} // namespace tw::info

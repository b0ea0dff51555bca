// The histories of the civilization description window, one text per
// civilization: the title line first, "## " before each heading, a blank
// line between pieces and each paragraph on a line of its own.

namespace tw {

namespace {

const char* const kHistories[] = {
    // Assyrian
    R"history(
Assyrian culture (1800 to 600 BC)

The Assyrians were a Semitic-speaking people of northern Mesopotamia whose kings built the first empire to rule the whole of the Near East, from the Persian Gulf to the Mediterranean and for a time Egypt as well.

Their history runs from a merchant city-state trading with Anatolia, through a long middle kingdom, to the great Neo-Assyrian Empire of the 9th to 7th centuries BC.

## Location

Assyria lay in the upper Tigris valley, in what is today northern Iraq, with the Zagros Mountains to the east and the steppe of the Jazira to the west. Unlike southern Mesopotamia it had enough rain to grow barley and wheat without irrigation, and its cities stood on the main roads between Babylonia, Anatolia and Iran.

## Capital

The first capital was Ashur on the Tigris, the city of the god of the same name. Later kings moved the seat of government to Kalhu (Nimrud) under Ashurnasirpal II, to Dur-Sharrukin (Khorsabad) under Sargon II and finally to Nineveh, which Sennacherib made the largest city of its day.

## Rise to power

Around 1900 BC Ashur grew rich on the trade in tin and textiles with Anatolia, run through merchant colonies such as Kanesh. Shamshi-Adad I united northern Mesopotamia about 1800 BC. After a long period under the kingdom of Mitanni, Ashur-uballit I (about 1365 to 1330 BC) made Assyria a great power again.

From the late 10th century BC the kings Ashur-dan II and Adad-nirari II began the yearly campaigns that built the Neo-Assyrian Empire, and their successors carried Assyrian rule to the Mediterranean coast.

## Economy

Farms on the rain-watered plains fed the cities, while tribute, plunder and taxes from conquered lands paid for the court and the army. The state moved whole populations of deported craftsmen and farmers to work new land and to build its capitals, and trade in metals, textiles and horses passed through Assyrian hands.

## Religion and culture

The national god Ashur was held to be the true king of the land and the ruler only his steward; Ishtar, Shamash, Sin, Adad and Nabu were also widely worshipped. Scribes wrote Akkadian in cuneiform on clay tablets, and the library gathered by Ashurbanipal at Nineveh preserved thousands of texts, among them the Epic of Gilgamesh, hymns, omens and word lists.

## Government

The king ruled as the chosen of Ashur, supported by high officials such as the turtanu, the commander-in-chief. The empire was divided into provinces under governors who collected taxes and raised troops, while vassal kings beyond them paid tribute. Royal roads with relay stations carried messages quickly between the capital and the provinces.

## Architecture

Assyrian palaces stood on high mud-brick terraces and were lined with carved stone slabs showing the king hunting lions, besieging cities and receiving tribute. Huge winged bulls with human heads, the lamassu, guarded their gateways. The kings also built temples, ziggurats, city walls and canals; Sennacherib brought water to Nineveh over a stone aqueduct at Jerwan.

## Military

The Assyrian army was the most effective of its age. Tiglath-pileser III (745 to 727 BC) created a standing army of professional soldiers and provincial levies, with chariots, cavalry, archers and spearmen armed with iron weapons. Engineers used siege towers, battering rams and earth ramps to take walled cities, and deportation and terror broke resistance.

## Decline and fall

After the death of Ashurbanipal around 631 BC, civil wars weakened the empire. The Babylonians under Nabopolassar and the Medes under Cyaxares joined forces, took Ashur in 614 BC and sacked Nineveh in 612 BC. The last king, Ashur-uballit II, was driven from Harran in 609 BC, and the battle of Carchemish in 605 BC ended Assyrian hopes.

## Legacy

Assyria left the model of an empire of provinces that the Babylonians and Persians took over. Its palace reliefs, now in museums around the world, and the tablets of Nineveh are among the richest sources for the ancient Near East, and the Bible remembers its kings Tiglath-pileser and Sennacherib.
)history",
    // Babylonian
    R"history(
Babylonian culture (1900 to 539 BC)

Babylon was a city on the Euphrates that stood at the centre of southern Mesopotamia for almost fourteen centuries. Its two great periods were the Old Babylonian kingdom of Hammurabi and the Neo-Babylonian empire of Nebuchadnezzar II; between them came a long rule by Kassite kings and centuries of struggle with Assyria.

## Location

Babylonia lay in the flat plain between the Tigris and the Euphrates, south of modern Baghdad. Rain was scarce, so farming depended on canals that carried river water to fields of barley and sesame and to groves of date palms. The land had clay and reeds in plenty but no stone, timber or metal, which had to be brought in by trade.

## Rise to power

Amorite chiefs founded a dynasty at Babylon around 1894 BC. Its sixth king, Hammurabi (about 1792 to 1750 BC), defeated Larsa, Eshnunna and Mari and united Mesopotamia under Babylon.

After the Hittites sacked the city in 1595 BC, Kassite kings ruled for more than four hundred years. In 626 BC the Chaldean Nabopolassar threw off Assyrian rule and founded the Neo-Babylonian empire.

## Economy

Irrigated farms produced large surpluses of grain and dates, and temples and palaces managed land, herds and workshops. Merchants traded textiles and grain for metal, stone and timber. Silver weighed by the shekel served as money, and business was recorded on tablets of loans, contracts and receipts, some kept by family firms such as the house of Egibi.

## Religion and culture

Marduk, the god of Babylon, rose to lead the gods, and the Enuma Elish tells how he defeated the sea monster Tiamat and made the world from her body. A New Year festival renewed the king's authority each spring. Babylonian scholars counted in sixties, kept long records of the night sky and made astronomy and astrology a learned art.

## Government

The king ruled as shepherd of his people, chosen by the gods to give justice. Hammurabi's law code, carved on a basalt stele, set out some 280 rulings on property, trade, family and crime, with penalties that depended on the rank of those involved. Governors and officials ran the provinces and kept the canals in repair.

## Architecture

Babylonian builders worked in mud brick and in baked brick set in bitumen. Nebuchadnezzar II rebuilt Babylon with double walls, the Ishtar Gate faced with blue glazed bricks showing bulls and dragons, a Processional Way, great palaces and the ziggurat Etemenanki, often linked with the Tower of Babel. The Hanging Gardens were counted among the Seven Wonders of the World, though no trace of them has been found.

## Military

Hammurabi's armies were raised from farmers who owed service in return for land. The Neo-Babylonian army of archers, spearmen, chariots and cavalry took over the Assyrian way of war. Nebuchadnezzar II defeated the Egyptians at Carchemish in 605 BC, took Jerusalem in 597 and 587 BC and besieged Tyre for thirteen years.

## Decline and fall

After Nebuchadnezzar's death in 562 BC, short reigns and quarrels at court weakened the empire. The last king, Nabonidus, spent ten years at the desert oasis of Tayma and angered the priests of Marduk. In 539 BC the Persian king Cyrus the Great defeated the Babylonian army at Opis and entered Babylon without a long siege.

## Legacy

Babylon remained a great city under the Persians and under Alexander the Great, who died there in 323 BC. Its law, mathematics and astronomy passed to the Greeks and beyond: the hour of sixty minutes and the circle of 360 degrees go back to Babylonian practice.
)history",
    // Carthaginian
    R"history(
Carthaginian civilization (800 BC to 146 BC)

Carthage was founded on the coast of modern Tunisia by settlers from the Phoenician city of Tyre; tradition dates the foundation to 814 BC and tells of its founder, Queen Elissa, whom the Romans called Dido. Its harbour on a sheltered peninsula commanded the narrow waters between Sicily and Africa, and by the 6th century BC it led the Phoenician cities of the western Mediterranean.

Carthage lived by trade. Its merchants carried silver from Spain, tin from the Atlantic coasts, purple cloth, glass, pottery and slaves, while the farms of its fertile hinterland grew grain, olives and vines; the farming handbook of Mago was later translated into Latin by order of the Roman Senate. A round inner harbour, the Cothon, sheltered a war fleet of some two hundred ships.

The city was a republic led by two magistrates elected each year, the suffetes, with a council of elders and a court of one hundred and four judges, and Aristotle praised its constitution. Its chief gods were Baal Hammon and Tanit, and the burials of children at the sanctuary called the tophet are still debated by historians.

Carthage fought the Greeks of Sicily for centuries and then Rome in three Punic Wars. The First (264 to 241 BC) cost it Sicily. In the Second (218 to 201 BC) Hannibal led an army with war elephants from Spain across the Alps and destroyed Roman armies at the Trebia, Lake Trasimene and Cannae, but he could not take Rome and was beaten by Scipio at Zama in 202 BC.

Stripped of its fleet and its empire, Carthage grew rich again, which alarmed Rome; Cato the Elder ended his speeches with the demand that Carthage be destroyed. In the Third Punic War the Romans besieged the city for three years, and in 146 BC they took it, burned it and sold its people into slavery. Julius Caesar and Augustus later founded a Roman Carthage on the site, which became one of the great cities of Roman Africa.
)history",
    // Choson
    R"history(
Choson culture (450 BC to 108 BC)

Choson, known today as Gojoseon or Old Choson to set it apart from the much later Joseon dynasty, was the first state of the Korean people. Korean legend traces it to Dangun, son of a heavenly prince and a bear turned woman, in 2333 BC; Chinese records first speak of it as a kingdom in the 4th century BC.

## Location

Choson lay in the lands around the Liao River and in the north-west of the Korean peninsula, between the plains of Manchuria and the Taedong River. Its river valleys and coastal plains were good for farming, while the mountains and forests to the east gave timber, game and shelter from invaders.

## Capital

In the last centuries of the kingdom the capital was Wanggeom-seong, generally placed near modern Pyongyang on the Taedong River. Historians still debate whether the earlier centre of the state lay further west in Liaoning and moved to the peninsula after the wars with China.

## Rise to power

Choson grew out of a league of walled towns of the Bronze Age whose chiefs carried lute-shaped bronze daggers and raised great stone dolmens over their dead. By about 300 BC its rulers called themselves kings and were strong enough to rival the Chinese state of Yan, which drove them back east of the Liao.

Around 194 BC Wiman, a refugee commander from Yan, seized the throne from King Jun. Under Wiman and his heirs Choson grew rich by controlling the trade between China and the tribes of the south.

## Economy

Most people farmed millet, rice, beans and barley, raised pigs and cattle and fished along the coasts. Iron tools and weapons spread from China from the 4th century BC, and Choson workshops produced fine bronze daggers, mirrors and horse fittings. Under Wiman's heirs the kingdom acted as a middleman and kept the peoples of the south from trading directly with Han China.

## Religion and culture

The people worshipped heaven, the spirits of mountains and their ancestors, and shamans linked the human and the spirit worlds; the Dangun legend reflects this belief in the heavenly origin of the ruling house. The many dolmens of Korea, which holds more of them than any other country, show the care given to the burial of leaders, and plain Mumun pottery was made in every village.

## Government

Kings ruled with the help of ministers and local chiefs who kept their own followers. A code of eight laws kept order, and three of them are known: a murderer was put to death, one who injured another paid in grain, and a thief became the slave of the one he had robbed unless he paid a heavy fine.

## Military

Choson's armies were made up of the followers of the chiefs and of farmers called up in war, armed with bronze and later iron swords, spears and strong bows. Walled hill forts and the ramparts of the capital were the core of its defence. In 109 BC its troops beat back the first Han attacks by land and sea, and the capital held out for about a year.

## Decline and fall

King Ugeo, the grandson of Wiman, stopped the southern states from sending envoys to the Han court, and relations broke down after a quarrel over a Han envoy. In 109 BC Emperor Wu of Han sent armies by land and sea. Quarrels broke out among the Choson ministers, some of whom surrendered, Ugeo was murdered, and in 108 BC the capital fell. The Han divided the land into four commanderies, of which Lelang lasted until AD 313.

## Legacy

Choson is remembered as the root of the Korean nation, and Korea marks National Foundation Day on 3 October in honour of Dangun. Its bronze culture and its people passed on to the states that followed, Buyeo, Goguryeo and the Samhan of the south, and the name Choson itself was taken up again by the kingdom founded in 1392.
)history",
    // Egyptian
    R"history(
Egyptian culture (5000 to 30 BC)

Ancient Egypt was one of the longest-lived civilizations in history. From the farming villages of the Nile valley grew a kingdom, united about 3100 BC, that lasted through the Old, Middle and New Kingdoms and the periods between them for some three thousand years, until the death of Cleopatra VII in 30 BC.

## Location

Egypt is the valley and delta of the Nile in north-east Africa, a green strip between deserts. Each summer the river flooded and left behind a layer of black silt, so the Egyptians called their land Kemet, the black land. The deserts on either side protected the valley from invaders and held gold, copper and fine building stone.

## Capital

Memphis, near the head of the delta, was the capital of the Old Kingdom and a centre of government throughout Egyptian history. Thebes in Upper Egypt, the city of the god Amun, was the seat of the kings of the Middle and New Kingdoms. Akhenaten built a new capital at Amarna, the Ramesside kings ruled from Pi-Ramesses in the delta, and the Ptolemies from Alexandria.

## Rise to power

Farming villages such as Merimde and Badari grew up along the Nile after 5000 BC, and in the Naqada period chiefdoms merged into the kingdoms of Upper and Lower Egypt. Tradition names Menes, perhaps the king Narmer, as the ruler who united them about 3100 BC.

The pharaohs of the Old Kingdom had the power to raise the Step Pyramid of Djoser and the pyramids of Giza, and the kings of the Middle and New Kingdoms extended Egyptian rule south into Nubia and north into Canaan and Syria.

## Economy

The yearly flood watered fields of emmer wheat, barley and flax, and the state stored grain in granaries to feed its workers and to last through poor years. Scribes measured the fields and recorded taxes paid in kind. Expeditions brought copper and turquoise from Sinai, gold from Nubia, and incense, ebony and ivory from the land of Punt, while cedar came by sea from Byblos.

## Religion and culture

The Egyptians worshipped many gods: Ra the sun, Osiris lord of the dead, Isis, Horus, Amun of Thebes and countless local gods. They believed that the dead could live on if the body was preserved and the soul passed the judgement of Osiris, which led to mummification, painted tombs and the Book of the Dead. Hieroglyphic writing, painting and sculpture followed strict rules that kept Egyptian art recognisable for three thousand years.

## Government

The pharaoh was a god-king, the son of Ra and the living Horus, whose duty was to keep maat, the right order of the world. Under him the vizier ran the government, and the land was divided into some forty provinces, the nomes, under governors. Priests, scribes and officials formed a large and literate administration.

## Military

For most of the Old and Middle Kingdoms Egypt relied on levies raised in the provinces and on Nubian archers. After the Hyksos brought the horse and chariot in the 17th century BC, the New Kingdom built a professional army of chariots and archers with composite bows. Thutmose III won at Megiddo in the 15th century BC, and Ramesses II fought the Hittites at Kadesh in 1274 BC.

## Decline and fall

After about 1070 BC Egypt split between kings in the north and the priests of Amun at Thebes, and it came under Libyan, Nubian, Assyrian and Persian rulers. Alexander the Great took Egypt in 332 BC, and his general Ptolemy founded a Greek dynasty at Alexandria. When Cleopatra VII and Mark Antony were defeated by Octavian at Actium, Egypt became a Roman province in 30 BC.

## Legacy

Egypt left the pyramids, the temples of Karnak and Luxor and a wealth of art and writing, read again since Champollion deciphered the Rosetta Stone in 1822. Its calendar of 365 days, its medicine and its building skills influenced the Greeks and Romans, and the Egyptian language lived on as Coptic.
)history",
    // Greek
    R"history(
Greek culture (2100 to 146 BC)

Greek civilization began with the Bronze Age palaces of the Mycenaeans and flowered in the city-states of the Archaic and Classical periods. Greek-speaking peoples came into the land around 2100 BC, and Greek independence ended when Rome destroyed Corinth in 146 BC, though Greek culture lived on all around the Mediterranean.

## Location

Greece is a land of mountains, narrow plains and islands at the south of the Balkan peninsula, between the Aegean and the Ionian seas. Little of the land could be farmed, but the sea was never far away, and the Greeks settled the coasts of Asia Minor, southern Italy, Sicily, the Black Sea and beyond.

## Capital

Greece never had a single capital: each city-state, or polis, was its own centre. Athens and Sparta were the strongest in the Classical age, while Mycenae, Thebes, Corinth and Argos led at other times, and Delphi and Olympia were sanctuaries shared by all Greeks.

## Rise to power

The Mycenaeans built fortified palaces and wrote their Greek in the Linear B script until their world collapsed about 1200 BC. After a dark age the polis arose in the 8th century BC, together with the alphabet taken from the Phoenicians, and Greek colonies spread across the Mediterranean.

In 490 BC and again in 480 and 479 BC the Greek cities defeated the Persian invasions at Marathon, Salamis and Plataea, and Athens became the leading power of the Aegean.

## Economy

The Greeks grew wheat, barley, olives and vines on their rocky land and traded olive oil, wine and painted pottery for grain, timber and metals. Athens profited from the silver mines of Laurion and from its port at Piraeus. Coins, first struck in Lydia, were minted by most Greek cities from the 6th century BC.

## Religion and culture

The Greeks worshipped the Olympian gods, led by Zeus, at temples, altars and festivals such as the Olympic Games, first held according to tradition in 776 BC, and they consulted the oracle of Apollo at Delphi. Greek thinkers founded philosophy, history and science, and the epics of Homer, the tragedies of Aeschylus, Sophocles and Euripides and the ideas of Socrates, Plato and Aristotle shaped Western thought.

## Government

The city-states tried many kinds of government: kingship, rule by aristocrats, tyranny and democracy. In Athens the reforms of Cleisthenes in 508 BC gave power to an assembly of all male citizens, who voted on laws and on war. Sparta kept two kings, a council of elders and a strict system of military training.

## Architecture

Greek temples were built of stone with columns of the Doric, Ionic and later Corinthian orders; the Parthenon on the Acropolis of Athens, finished in 432 BC, is the best known. Cities also built theatres, covered halls called stoas, gymnasia and stadiums, and their proportions became the model for classical architecture ever after.

## Military

Greek armies were built around the hoplite, a citizen soldier with a round shield, bronze armour and a thrusting spear who fought in the close formation of the phalanx. At sea the Athenians relied on the trireme, a fast galley with three banks of oars and a bronze ram. The full-time warriors of Sparta were feared throughout Greece.

## Decline and fall

The long Peloponnesian War between Athens and Sparta (431 to 404 BC) exhausted the city-states. Philip II of Macedon defeated Athens and Thebes at Chaeronea in 338 BC, and his son Alexander carried Greek culture as far as Egypt and India. Rome then fought the Macedonian kings and the Greek leagues, and in 146 BC the Romans sacked Corinth and ended Greek independence.

## Legacy

Greek ideas of democracy, philosophy, drama, history, medicine and geometry, and the Olympic Games, are foundations of Western civilization. Rome took over Greek art, gods and learning, and Greek remained the common language of the eastern Mediterranean for centuries.
)history",
    // Hittite
    R"history(
Hittite culture (2000 to 1200 BC)

The Hittites were an Indo-European people of central Anatolia who built one of the great empires of the Late Bronze Age, a rival of Egypt, Babylon and Assyria. Their language is the oldest Indo-European language known in writing.

## Location

The Hittite homeland was the high plateau of central Anatolia, in modern Turkey, inside the great bend of the river the Hittites called the Marassantiya, the Kizil Irmak of today. It is a land of cold winters and hot summers, good for grain and herds and rich in copper, silver and iron ore.

## Capital

The capital was Hattusa, near the modern village of Bogazkale. The city spread over steep hills, with a royal citadel and many temples inside walls several kilometres long, entered through gates such as the Lion Gate and the King's Gate.

## Rise to power

Hittite-speaking peoples had settled in Anatolia by about 2000 BC, among the older Hattians and the trading colonies of the Assyrian merchants. About 1650 BC Hattusili I made Hattusa his capital, and his grandson Mursili I raided as far as Babylon and sacked it in 1595 BC.

After a time of weakness, Suppiluliuma I (about 1344 to 1322 BC) crushed the kingdom of Mitanni and made the Hittites masters of Syria.

## Economy

Most Hittites were farmers who grew barley and wheat and raised sheep, cattle and horses. The state controlled the mining of and the trade in copper, silver and tin, and Hittite smiths were known for early work in iron, though iron tools and weapons stayed rare and precious. Tribute from vassal kingdoms in Syria and western Anatolia added to the king's wealth.

## Religion and culture

The Hittites called themselves the land of a thousand gods, for they took in gods of the Hattians, the Hurrians and the Mesopotamians. The storm god of Hatti and the sun goddess of Arinna headed them all. The open-air sanctuary of Yazilikaya near Hattusa shows processions of gods carved into the rock. Scribes wrote in cuneiform on clay, and the royal archives held tens of thousands of tablets.

## Government

The king was high priest, supreme judge and commander of the army. The Proclamation of Telipinu set rules for the succession to end the murders within the royal family, and an assembly called the pankus had a voice in justice. Hittite laws set fines and compensation for most crimes rather than the harsh punishments of other lands.

## Diplomacy

The Hittites bound their vassals with written treaties sworn before the gods, setting out tribute, military help and loyalty. After the battle of Kadesh, Hattusili III and Ramesses II of Egypt made a peace treaty about 1259 BC, the oldest whose text survives in the versions of both parties, and a Hittite princess later married the pharaoh. Letters found at Amarna and Hattusa show the great kings calling each other brother.

## Military

The strength of the Hittite army was its chariotry: heavy chariots carrying three men, a driver, a warrior and a shield bearer, which could break an enemy line. The infantry came from Hittite levies, vassals and hired troops. At Kadesh in 1274 BC Muwatalli II brought some 2,500 chariots against Ramesses II.

## Decline and fall

Around 1200 BC the Hittite Empire collapsed in the wider crisis of the end of the Bronze Age. Drought and famine, revolts of vassals, wars with Assyria and the raids of the Sea Peoples all played a part, and Hattusa was abandoned and burned in the reign of Suppiluliuma II.

## Legacy

Small Neo-Hittite kingdoms such as Carchemish lived on in Syria and south-east Anatolia until the Assyrians conquered them, and the Bible remembers their people as the Hittites. The empire itself was forgotten until the archives of Hattusa were found in the early 20th century, and in 1915 Bedrich Hrozny showed that Hittite was an Indo-European language.
)history",
    // Macedonian
    R"history(
Macedonian civilization (323 BC to 146 BC)

Macedonia was a kingdom of northern Greece, on the plains around the rivers Axios and Haliacmon, ruled by the Argead dynasty. Philip II (359 to 336 BC) made it the leading power of Greece, and his son Alexander the Great conquered the Persian Empire and reached India before his death at Babylon in 323 BC.

Alexander left no adult heir, and his generals, the Diadochi, fought over his empire for forty years. Out of their wars came the great Hellenistic kingdoms: the Ptolemies in Egypt, the Seleucids in Asia and the Antigonids, who from 276 BC under Antigonus II Gonatas held Macedonia itself and dominated the Greek cities.

The Macedonian army was built around the phalanx, a deep formation of infantry armed with the sarissa, a pike up to six metres long. On its flanks rode the heavy Companion cavalry, and Macedonian engineers built catapults and great siege towers such as the helepolis that Demetrius the Besieger brought against Rhodes in 305 BC.

The Macedonian kings spread the Greek language, Greek cities, theatres and gymnasia across the east. Alexandria, Antioch and many other new cities mixed Greek and local ways, and the common Greek, the koine, became the language of trade and learning from Egypt to Afghanistan.

Rome fought the Antigonid kings in three Macedonian Wars. Philip V was beaten at Cynoscephalae in 197 BC, and his son Perseus at Pydna in 168 BC, after which the kingdom was split into four republics. A revolt under Andriscus, who claimed to be a son of Perseus, was crushed in 148 BC and Macedonia became a Roman province; in 146 BC Rome also broke the Achaean League and ended the freedom of Greece.
)history",
    // Minoan
    R"history(
Minoan culture (2200 to 1200 BC)

The Minoans of Crete built the first great civilization of Europe. Their name was given by the archaeologist Arthur Evans after the legendary King Minos; what they called themselves is unknown, for their writing, Linear A, has never been deciphered.

## Location

Crete is a long, mountainous island in the south of the Aegean Sea, between Greece, Asia Minor and Egypt. Its fertile plains and valleys, mild climate and many harbours made it a natural centre of seafaring and trade in the eastern Mediterranean.

## Capital

Knossos, near modern Heraklion, was the largest of the Minoan palaces and stood at the heart of the largest town on the island. Other palaces stood at Phaistos, Malia and Zakros, each at the centre of its own district.

## Rise to power

People had farmed Crete since about 7000 BC. Around 2000 BC the first palaces were built, and after earthquakes destroyed them about 1700 BC they were rebuilt larger than before. In this period of the new palaces, Minoan ships and goods reached Egypt, the Levant, the Cyclades and mainland Greece.

## Economy

The palaces collected olive oil, wine and grain, stored them in huge clay jars called pithoi and ran workshops of potters, weavers and metalworkers. Cretan ships carried fine pottery, cloth and oil abroad and brought back copper, tin, gold and ivory. Minoan envoys bearing gifts are painted on the walls of Egyptian tombs, where they are called the Keftiu.

## Religion and culture

The Minoans seem to have worshipped goddesses above all, shown holding snakes or standing on mountain peaks, at shrines in the palaces, in caves and on hilltops. The bull was sacred, and wall paintings show young men and women leaping over charging bulls. Minoan frescoes of dolphins, lilies and processions, and pottery painted with octopuses, are full of life and colour.

## Government

Little is known of how Crete was ruled, since Linear A cannot be read. The palaces were centres of religion, storage and government, perhaps led by priest-kings or priestesses. Later tablets in Linear B, the script of the Mycenaean Greeks, list the goods and workers managed by the palace of Knossos.

## Military

Minoan towns had few walls, and scholars once spoke of a peaceful sea power, the rule of the sea that the Greek historian Thucydides credited to Minos. Swords, daggers, helmets and guard posts show that the Minoans did fight, and their fleet protected their trade and their island settlements across the Aegean.

## Decline and fall

Around 1600 BC the volcano of Thera, today Santorini, erupted and buried the Minoan town of Akrotiri, and its ash and waves may have harmed Crete as well. About 1450 BC most of the palaces were destroyed by fire and Mycenaean Greeks took over Knossos, which was itself destroyed in the following century. By 1200 BC Minoan culture had faded into that of the Greek world.

## Legacy

Minoan art, writing and religion shaped the Mycenaeans, who adapted Linear A into Linear B to write Greek. The Greek myths of King Minos, the labyrinth and the Minotaur may echo the maze-like palace of Knossos and its bull rites, and the excavations begun by Evans in 1900 brought this lost civilization back to light.
)history",
    // Palmyran
    R"history(
Palmyran civilization (64 BC to 273 AD)

Palmyra, called Tadmor in its own Aramaic, was an oasis city in the Syrian desert, halfway between the Mediterranean coast and the Euphrates. When Rome made Syria a province in 64 BC, Palmyra stood between the Roman and Parthian empires and grew rich as the gateway for the caravans that crossed the desert.

Its merchants led caravans of camels carrying silk, spices, pearls and perfumes from the Persian Gulf and India to the Roman world, and the customs law of AD 137, carved in Greek and Palmyrene, lists the tax on each kind of goods. Wealthy families paid for the protection of the caravan routes and built tombs, temples and long colonnaded streets.

Palmyra's culture blended Aramaic, Arab, Greek, Roman and Persian ways. The great temple of Bel, dedicated in AD 32, stood near a colonnade more than a kilometre long, a theatre and a market square, and tower tombs and carved funeral portraits show Palmyrenes in rich clothes and jewels. The city came under Roman control in the 1st century AD and was made a Roman colony under the Severan emperors.

Palmyra's archers and mounted troops, camel riders among them, guarded the desert and served in Roman armies. In the crisis of the 3rd century its leader Odaenathus defeated the Persian king Shapur I and was made ruler of the East by Rome. After his murder in 267 his widow Zenobia ruled for their son Vaballathus and conquered Egypt and much of Asia Minor.

The emperor Aurelian marched east, defeated Zenobia's armies at Immae and Emesa in 272 and took Palmyra, and Zenobia was captured and taken to Rome. When the city rebelled again in 273, Aurelian sacked it, and Palmyra never regained its wealth. Its ruins are among the finest of the Roman east and a World Heritage Site, though some of its monuments were blown up in 2015.
)history",
    // Persian
    R"history(
Persian culture (700 to 332 BC)

## Location

The Persians were an Iranian people who settled in Parsa, the Fars of today, in south-west Iran, on the Iranian plateau east of the Persian Gulf. At its height their Achaemenid Empire stretched from the Aegean and Egypt in the west to the Indus valley and Central Asia in the east, the largest empire the world had yet seen.

## Capital

The empire had several capitals. Cyrus the Great built Pasargadae, Susa was the seat of government, and Darius I founded Persepolis as the grand royal capital where the peoples of the empire brought their gifts at the New Year. The kings also spent seasons at Ecbatana and Babylon.

## Rise to power

Achaemenes, the founder of the royal line, is dated to about 700 BC, when the Persians lived under the Medes. Cyrus II, the Great, overthrew the Median king Astyages about 550 BC, conquered Lydia and its king Croesus soon after and took Babylon in 539 BC.

His son Cambyses added Egypt in 525 BC, and Darius I extended the empire to the Indus and into Europe.

## Economy

The empire's wealth came from the taxes and tribute of its provinces, paid in silver, gold, grain, horses and goods of every kind. Darius I introduced the gold coin called the daric and standard weights, finished a canal from the Nile to the Red Sea and encouraged trade across the empire. Farmers in Iran used qanats, underground channels, to bring water to their fields.

## Religion and culture

Many Persians followed the teachings of Zoroaster and worshipped Ahura Mazda, the wise lord, as the god of truth and light against the lie. The kings allowed their subject peoples to keep their own gods and customs, and Cyrus let the Jews return from Babylon to rebuild their temple in Jerusalem. Persian art joined styles from across the empire into a new royal style.

## Government

The Great King, the king of kings, ruled through some twenty provinces called satrapies, each under a satrap watched by royal secretaries and inspectors known as the eyes and ears of the king. The Royal Road ran some 2,500 kilometres from Sardis to Susa, and royal messengers riding in relays could cover it in about a week.

## Military

The core of the army was a guard of ten thousand picked infantry, called the Immortals by the Greeks because their number was always kept full. Persian archers and horsemen and contingents of every subject people made up huge armies, the Phoenicians supplied the fleet, and Darius III even brought war elephants to Gaugamela. Defeats at Marathon in 490 BC and at Salamis and Plataea in 480 and 479 BC stopped the Persian advance into Greece.

## Decline and fall

In the 4th century BC the empire was weakened by revolts of satraps, the loss of Egypt for some sixty years and murders at court. Alexander the Great of Macedon invaded in 334 BC, beat the Persians at the Granicus and at Issus in 333 BC and took Egypt in 332 BC. After his victory at Gaugamela in 331 BC Persepolis was burned, and Darius III was killed by one of his own satraps in 330 BC.

## Legacy

Alexander and the Seleucids kept much of the Persian system of government, and the Parthian and Sasanian empires later revived Iranian power. The ruins of Persepolis, the Cyrus Cylinder and the inscription of Behistun, which helped scholars decipher cuneiform, remain, and the model of a tolerant empire of many peoples was followed by later rulers.
)history",
    // Phoenician
    R"history(
Phoenician culture (1200 BC to 146 BC)

The Phoenicians were the Canaanite city-dwellers of the eastern Mediterranean coast, who became the greatest seafarers and traders of the ancient world. The Greeks named them after phoinix, the purple-red dye for which they were famous.

## Location

Phoenicia was a narrow strip of coast between the Lebanon mountains and the sea, in modern Lebanon and parts of Syria and Israel. Its chief cities, Tyre, Sidon, Byblos and Arwad, stood on islands or headlands with good harbours, and the cedar forests behind them gave timber for ships.

## Rise to power

The Phoenician cities were old Canaanite ports, but after the collapse of the Bronze Age empires about 1200 BC they were free to trade on their own account. In the 10th century BC Hiram I of Tyre traded with King Solomon and sent cedar and craftsmen for the temple in Jerusalem.

From the 9th century BC Tyre founded colonies across the Mediterranean: Kition on Cyprus, Carthage in Africa, Motya on Sicily, Gadir, the Cadiz of today, in Spain and many more.

## Economy

Phoenician merchants carried cedar wood, purple cloth, glass, ivory carvings, metalwork and wine, and brought back silver from Spain, tin, copper and gold. The purple dye, made from thousands of murex sea snails, was so costly that it became the colour of kings. Around 600 BC, Herodotus tells, Phoenician sailors in the service of Egypt sailed right around Africa.

## Religion and culture

Each city had its own gods: Melqart at Tyre and Eshmun at Sidon, while Baal and Astarte were worshipped everywhere. The Phoenicians' greatest gift was their alphabet of twenty-two letters standing for consonants, simple enough for any merchant to learn. The Greeks took it over in the 8th century BC, and from it came the Greek, Latin and most other alphabets in use today.

## Military

The strength of the Phoenicians lay at sea. Their war galleys, biremes and later triremes, formed the core of the Assyrian and Persian fleets, and the ships of Sidon were the best in the fleet of Xerxes. Their island cities were hard to take: Tyre held out against Nebuchadnezzar II of Babylon for thirteen years.

## Decline and fall

The cities of Phoenicia fell under Assyrian, Babylonian and Persian rule, though they kept their kings and their trade. In 332 BC Alexander the Great took Tyre after a siege of seven months, building a causeway out to the island, and the homeland passed into the Greek world. The western Phoenicians under Carthage carried on until Rome destroyed Carthage in 146 BC.

## Legacy

The alphabet is the Phoenicians' lasting gift to the world. Their colonies spread cities, trade and farming along the coasts of North Africa and Spain, and their sailors, who steered by the Pole Star that the Greeks called the Phoenician star, opened the whole Mediterranean and the Atlantic coasts to trade.
)history",
    // Roman
    R"history(
Roman civilization (750 BC to 476 AD)

According to legend Rome was founded by Romulus in 753 BC on the Palatine hill beside the Tiber in central Italy. Ruled at first by kings, the Romans drove out the last of them, Tarquin the Proud, in 509 BC and founded a republic governed by two consuls elected each year, the Senate and the assemblies of the people.

Rome conquered Italy by the 3rd century BC and then fought Carthage in the three Punic Wars, gaining Sicily, Spain and Africa. Victories over Macedonia and the Seleucid kings followed, and by 146 BC, when both Carthage and Corinth were destroyed, Rome was master of the Mediterranean. The legion, a flexible army of heavily armed citizens with short swords and throwing spears, was the tool of this rise, and after the reforms of Marius about 107 BC it became a professional force.

Civil wars ended the republic. Julius Caesar conquered Gaul and made himself dictator before his murder in 44 BC, and his heir Octavian defeated Mark Antony and Cleopatra at Actium and became the first emperor, Augustus, in 27 BC. The two centuries of the Pax Romana that followed brought peace and trade to an empire reaching from Britain to Mesopotamia, at its greatest under Trajan.

The Romans were great builders and engineers. They laid roads across the empire and built aqueducts, bridges, baths, amphitheatres such as the Colosseum and, with concrete, domes such as that of the Pantheon. Roman law, Latin literature and Christianity, made the religion of the state under Theodosius I, shaped the whole later history of Europe.

In the 3rd century AD the empire suffered civil wars, invasions and a collapse of its coinage. Diocletian shared the rule among several emperors, and Constantine founded a new capital at Constantinople in 330. The western half, pressed by Goths, Vandals and Huns, lost its provinces one by one; Rome itself was sacked in 410 and 455, and in 476 the German commander Odoacer deposed the last western emperor, Romulus Augustulus. The eastern empire lasted until 1453.
)history",
    // Shang
    R"history(
Shang culture (1800 BC to 1000 BC)

The Shang were the first Chinese dynasty known from written records of its own time. They ruled the plains of the Yellow River in northern China, and their bronzes and inscribed oracle bones are the earliest sources of Chinese history and writing.

## Capital

The Shang moved their capital several times. An early capital lay at Zhengzhou, where its walls of rammed earth still stand, and from about 1300 BC, under King Pan Geng, the capital was Yin near modern Anyang in Henan, where the royal tombs and thousands of oracle bones have been found.

## Rise to power

Chinese tradition tells that Tang, the first Shang king, overthrew the last and cruel ruler of the Xia dynasty. Archaeology shows bronze-working states in the middle Yellow River valley from the Erlitou culture on, and by about 1600 BC the Shang ruled a network of walled towns, extending their power by war and by alliances with neighbouring clans.

## Economy

Shang farmers grew millet, wheat and rice and raised pigs, cattle, sheep and dogs, working with tools of stone and wood. Silk was woven from the cocoons of silkworms. Royal workshops employed hundreds of craftsmen casting bronze, carving jade and bone and making pottery, and cowrie shells served as a kind of money.

## Religion and culture

The Shang worshipped a high god, Di, the spirits of nature and above all the royal ancestors, who were offered food, wine and sacrifices, sometimes of people. To learn the will of the ancestors, diviners heated ox bones and turtle shells and read the cracks, then carved the question and the answer on them. These oracle bone inscriptions are the oldest Chinese writing and the direct ancestor of the characters used today.

## Government

The king was high priest as well as ruler, the only one who could speak to the royal ancestors. He governed the lands around the capital directly and ruled more distant regions through relatives and allied lords who sent tribute and troops. The throne often passed from brother to brother before it went on to the next generation.

## Architecture

Shang builders made walls and the foundations of their halls of rammed earth, pounded in layers between wooden boards; the walls of Zhengzhou run for some seven kilometres. Palaces and temples of timber and thatch stood on these platforms. The royal tombs at Anyang were deep cross-shaped pits, and the tomb of Lady Fu Hao, a queen and general, held hundreds of bronzes and jades.

## Military

Shang kings led campaigns against neighbouring peoples with armies of thousands of foot soldiers armed with bronze dagger-axes, spears and composite bows. From about 1200 BC the horse-drawn chariot, carrying a driver, an archer and a warrior with a dagger-axe, gave the nobles a fast fighting platform. Prisoners of war were often enslaved or sacrificed.

## Decline and fall

Later Chinese writers described the last Shang king, Di Xin, as cruel and wasteful. The Zhou, a people of the Wei River valley to the west, allied with other discontented peoples, and King Wu of Zhou defeated the Shang at the battle of Muye about 1046 BC. Di Xin killed himself, and the Zhou founded a new dynasty, which they justified as the Mandate of Heaven.

## Legacy

The Shang left China its writing, its mastery of bronze casting and the worship of ancestors that remained at the centre of Chinese life. The Zhou kept the Shang descendants in the state of Song to carry on their rites, and the excavations at Anyang since 1928 proved that the dynasty of the old histories had been real.
)history",
    // Sumerian
    R"history(
Sumerian culture (5000 to 2230 BC)

The Sumerians of southern Mesopotamia created what is often called the first civilization. They built the first cities, invented writing and the wheel, and laid down the religion, law and learning that the later peoples of Mesopotamia inherited.

## Location

Sumer was the southernmost part of Mesopotamia, the flat and marshy land where the Tigris and the Euphrates approach the Persian Gulf, in what is now southern Iraq. The climate was hot and dry, but the rivers gave water for irrigation, and the land had rich soil, reeds, fish and clay, though no stone, timber or metal.

## Capital

Sumer was a land of independent city-states, among them Uruk, Ur, Eridu, Lagash, Umma, Kish and Nippur, each with its own god and its own ruler. Uruk, home to tens of thousands of people by 3000 BC, was the greatest of the early cities, the title king of Kish meant overlord of Sumer, and Nippur, the city of the god Enlil, was the religious centre of the land.

## Rise to power

Farmers of the Ubaid period settled the southern plain around 5000 BC and built the first temples at Eridu. In the Uruk period, from about 4000 BC, towns grew into true cities with temples, workshops and officials, and by 3200 BC scribes were writing on clay.

In the Early Dynastic period, from about 2900 BC, kings such as Gilgamesh of Uruk and Mesannepada of Ur competed for power over the land.

## Economy

Sumerian farmers dug canals to water fields of barley, wheat and flax and groves of date palms, and grew so much that many people could live as craftsmen, priests and traders. Temples and palaces owned large estates and paid their workers in rations of barley. Merchants traded grain and cloth for copper from Oman, timber from the mountains and lapis lazuli from Afghanistan.

## Religion and culture

Each city belonged to a god: An, the sky, and Inanna, goddess of love and war, at Uruk, Enlil at Nippur and Nanna, the moon, at Ur. The Sumerians invented cuneiform writing, made by pressing a reed into wet clay, first to keep the accounts of the temples and later for hymns, laws and epics. They counted in sixties, and schools called tablet houses trained their scribes.

## Government

At first temple leaders and councils of elders governed the cities; later war leaders became kings, with titles such as en, ensi and lugal. Urukagina of Lagash, about 2350 BC, issued reforms to protect widows, orphans and the poor from the powerful. Kings claimed to rule for the gods and were expected to keep the canals and temples in good order.

## Architecture

The Sumerians built with sun-dried and baked mud bricks. Their temples stood on raised platforms that grew over the centuries into ziggurats, stepped towers crowned by a shrine. Houses were built around open courtyards, and walls surrounded the cities; the wall of Uruk was said to have been built by Gilgamesh himself.

## Military

The city-states fought each other over water and land. The Stele of the Vultures shows Eannatum of Lagash leading a close formation of spearmen with helmets and large shields against Umma, and the Standard of Ur shows battle wagons on four solid wheels drawn by wild asses. Soldiers fought with spears, axes and maces of copper and bronze.

## Decline and fall

Wars between the cities left Sumer open to conquest. About 2334 BC Sargon of Akkad, a Semitic-speaking ruler from the north, conquered the Sumerian cities and united them in the Akkadian Empire. The Sumerian cities rose again under the Third Dynasty of Ur about 2100 BC, but after the Elamites sacked Ur about 2004 BC, Sumerian faded as a spoken language.

## Legacy

Writing, the wheel, the seed plough, the hour of sixty minutes and the first written literature come down to us from Sumer, and the code of Ur-Nammu of Ur, written about 2100 BC, is the oldest law code known. The Epic of Gilgamesh began as Sumerian poems, and Sumerian remained the learned language of temples and schools in Babylonia for two thousand years.
)history",
    // Yamato
    R"history(
Yamato culture (300 to 800 AD)

The Yamato period is the time in which the first unified Japanese state took shape. It takes its name from the Yamato region around the Nara basin, whose great kings became the emperors of Japan, and it covers the age of the great burial mounds and the Asuka and Nara periods that followed.

## Location

Yamato lay in the Nara basin and the neighbouring plains of the Kinai region in central Honshu, the main island of Japan, close to the Inland Sea. From there the Yamato kings extended their rule over western Japan, Kyushu and much of Honshu, with the sea linking them to Korea and China.

## Capital

In early times each ruler built a new palace on coming to the throne, mostly in the Asuka area. The first permanent capital on the Chinese model, Fujiwara-kyo, was built in 694, and in 710 the court moved to Heijo-kyo, the Nara of today, laid out on a grid of streets. In 794 the capital moved again, to Heian-kyo, modern Kyoto.

## Rise to power

From the 3rd century the powerful clans of the Kinai region built huge keyhole-shaped burial mounds, the kofun, and formed alliances led by the Yamato great king, the okimi. Chinese records tell of Himiko, a queen of the land of Wa, who sent envoys to China in 239. By the 5th century the Yamato kings ruled most of western Japan and sent missions to the courts of southern China.

## Economy

Wet rice farming in irrigated paddies was the base of the economy, together with fishing and the raising of horses. Iron, brought at first from Korea, gave better tools and weapons. Craftsmen from Korea and China, weavers, potters making grey Sue ware and scribes among them, settled under the protection of the court.

## Religion and culture

The Japanese worshipped the kami, the spirits of nature, of places and of ancestors, in the faith later called Shinto, and the ruling house claimed descent from the sun goddess Amaterasu, whose shrine stands at Ise. Buddhism came from the Korean kingdom of Baekje in the 6th century and was championed by Prince Shotoku. The Kojiki of 712 and the Nihon Shoki of 720 are the first histories of Japan.

## Government

Power lay at first with the great clans, the uji, under the Yamato king. The Seventeen-Article Constitution of Prince Shotoku in 604 set out Confucian and Buddhist ideals of government, and the Taika Reform of 645 began a central state on the Chinese model. The Taiho Code of 701 set up ministries, provinces, the allotment of land and taxes under the emperor, the tenno.

## Architecture

The largest kofun, held by tradition to be the tomb of Emperor Nintoku near Osaka, is some 486 metres long and ringed by moats. Temples in the Chinese style came with Buddhism: the Horyu-ji near Nara has the oldest wooden buildings in the world, and the Todai-ji in Nara houses a great bronze Buddha completed in 752. The shrines of Ise keep an older Japanese style of plain timber and thatch.

## Military

The Yamato armies were led by mounted warriors in iron armour, armed with long straight swords and bows, while clan followers and conscripted farmers fought on foot; the horse came from the Asian mainland in the 4th and 5th centuries. Yamato troops fought in Korea as allies of Baekje, and in 663 a Japanese fleet was defeated by Tang China and Silla at the battle of Baekgang.

## Legacy

The Yamato kings founded the imperial line that still reigns in Japan, the oldest continuous hereditary monarchy in the world. Shinto and Buddhism, the Chinese script and the model of a central state all took root in this period and shaped Japanese culture from then on.
)history",
};

} // namespace

const char* civHistorySource(int civ)
{
    return kHistories[civ];
}

} // namespace tw

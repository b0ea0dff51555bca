/*
 * Holds a fixed list of quotes and notices and offers it as one text, as a random pick or as file
 * bytes. buildEntries() assembles each entry from small helpers that fix its line breaks and
 * author line, and quoteEntries() runs it once and keeps the result. The other functions work on
 * whatever list or text the caller passes, not on the stored list itself.
 */
#include "quotes.h"

#include "random.h"
#include "textcodec.h"

#include <initializer_list>

namespace tw {

namespace {

// Defined above the helpers because they all break lines with it; the entries carry CR LF inside
// themselves, so no later step has to convert line ends.
const QString kCrLf = QStringLiteral("\r\n");

QString entry(std::initializer_list<const char16_t*> lines)
{
    // Joining puts a break between lines but none after the last, so a one-line entry comes back
    // unchanged and the caller adds kCrLf itself before an author line.
    QStringList parts;
    for (const char16_t* line : lines)
        parts << QString::fromUtf16(line);
    return parts.join(kCrLf);
}

// Author lines: three spaces and a hyphen as a rule; a few entries have two
// spaces, and one has an en dash.
QString by(const char16_t* name)
{
    return QStringLiteral("   - ") + QString::fromUtf16(name);
}

QString byNarrow(const char16_t* name)
{
    // Used by entries 1, 41 and 42; replacing it with by() would change their text by one space.
    return QStringLiteral("  - ") + QString::fromUtf16(name);
}

QString saying(const char16_t* text, const char16_t* author)
{
    // For a one-line quote: "Come and take them." becomes that line, CR LF and "   - Leonidas of
    // Sparta". Quotes of several lines, or with another author line, are put together from entry()
    // instead.
    return QString::fromUtf16(text) + kCrLf + by(author);
}

QStringList buildEntries()
{
    // The numbers in the comments below count from 1, as randomQuote() does, so inserting an entry
    // shifts the number of each one after it.
    QStringList q;
    // Only sets memory aside; the length of the list comes from the entries appended below.
    q.reserve(kQuoteCount);
    // 1: three lines of verse.
    q << entry({u"Stranger, carry word to Sparta", u"that here we lie, who kept",
                u"the charge our laws had given us."}) +
             kCrLf + byNarrow(u"Simonides of Ceos");
    q << saying(u"Keep your plans as dark as the night; when you move, strike like a thunderbolt.", u"Sun Tzu");
    q << saying(u"Famous men have the whole earth for their tomb.", u"Pericles");
    // 4: a Latin saying and its translation.
    q << entry({u"Veni, vidi, vici.", u"(I came, I saw, I conquered.)"}) + kCrLf + by(u"Julius Caesar");
    // 5, 6: notices.
    q << entry({u"Looking for opponents? The Bronze Road League plays open ladder games every evening, and newcomers are always welcome."});
    q << entry({u"Share your best build orders with other players on the Tornwick strategy board, where many of the articles in this guide began."});
    q << saying(u"Fortune sides with those who dare.", u"Terence");
    q << saying(u"I shall either find a road or build one.", u"Hannibal Barca");
    q << saying(u"Strike me if you must, but listen.", u"Themistocles");
    q << saying(u"Everything flows; nothing stands still.", u"Heraclitus");
    q << saying(u"Knowing what you know, and knowing what you do not know: that is knowledge.", u"Confucius");
    q << saying(u"The journey of a thousand miles starts where your feet are standing.", u"Laozi");
    q << saying(u"To a sailor who does not know his harbour, no wind is the right wind.", u"Seneca");
    q << saying(u"What blocks the road becomes the road.", u"Marcus Aurelius");
    q << saying(u"Whoever wants peace should get ready for war.", u"Vegetius");
    q << saying(u"One more victory like this over the Romans, and we are finished.", u"Pyrrhus of Epirus");
    q << saying(u"Come and take them.", u"Leonidas of Sparta");
    q << saying(u"The strong do what they are able to, and the weak endure what they have to.", u"Thucydides");
    q << saying(u"Money without limit is the sinew of war.", u"Cicero");
    // 20: an en dash in the author line.
    q << entry({u"Give me somewhere to stand, and I shall move the world.", u"   \u2013 Archimedes"});
    // Entry 21, back to the usual form: the author line of entry 20 was passed to entry() as a
    // plain second line, since by() would have put a hyphen there.
    q << saying(u"What we must learn before we can do it, we learn by doing it.", u"Aristotle");
    q << saying(u"A life without examination is no life for a human being.", u"Socrates");
    q << saying(u"I am never busier than when I have nothing to do.", u"Scipio Africanus");
    q << saying(u"Moreover, I hold that Carthage must be destroyed.", u"Cato the Elder");
    q << saying(u"Traveller, I am Cyrus, who won the Persians an empire: do not begrudge me the handful of earth that covers me.",
                u"Cyrus the Great");
    q << saying(u"All people are my children.", u"Ashoka");
    q << saying(u"I would sooner surpass others in knowing what is best than in the reach of my power.",
                u"Alexander the Great");
    q << saying(u"A plan that cannot be changed is a poor plan.", u"Publilius Syrus");
    q << saying(u"They make a wasteland and call it peace.", u"Tacitus");
    // The accented letter is written as an escape, which keeps the source plain ASCII.
    // Windows-1252 has this letter, as it has the en dash of entry 20, so both can be encoded by
    // quotesFileBytes().
    q << saying(u"If one cannot be both, it is far safer to be feared than loved.", u"Niccol\u00f2 Machiavelli");
    q << saying(u"Master one way to the bottom, and you will find every other way inside it.", u"Miyamoto Musashi");
    q << saying(u"Among the blind, the one-eyed man is king.", u"Erasmus of Rotterdam");
    q << saying(u"Knowledge is itself a power.", u"Francis Bacon");
    q << saying(u"Defend everything and you defend nothing.", u"Frederick the Great");
    q << saying(u"To make war you need three things: money, money and more money.", u"Gian Giacomo Trivulzio");
    // 36, 37: notices with an address.
    q << entry({u"Fresh random maps and scenario packs are waiting in the Tornwick map archive:",
                u"(http://www.example.org/tornwick/maps)"});
    q << entry({u"Questions about The Rise of Rome? Ask them on the Forum of the Seven Hills:",
                u"(http://forum.example.org/sevenhills)"});
    q << saying(u"A man who is prepared has already half won the fight.", u"Miguel de Cervantes");
    q << saying(u"Life is a long road walked under a heavy load: do not hurry.", u"Tokugawa Ieyasu");
    // 40: a notice with an address.
    q << entry({u"The newest version of Tornwick and its picture packs can always be found at",
                u"(http://www.example.org/tornwick)"});
    // 41: two spaces before the hyphen.
    q << entry({u"What troubles people is not things themselves but their opinions of things."}) + kCrLf +
             byNarrow(u"Epictetus");
    // 42: the author's part in the making of the game.
    q << entry({u"Every age should feel like a new game, and every lesson of the old one should still hold."}) + kCrLf +
             byNarrow(u"Wendel Akkerman") + kCrLf + QStringLiteral("(tester of the first multiplayer builds)");
    // 43: a notice with an address.
    q << entry({u"Found a mistake in these pages? Tell us through the Tornwick corrections desk:",
                u"(http://www.example.org/tornwick/corrections)"});
    // With entry 43 the list is complete.
    return q;
}

} // namespace

const QStringList& quoteEntries()
{
    // Built on the first call; later calls return a reference to the same list.
    static const QStringList entries = buildEntries();
    return entries;
}

QString allQuotesText(const QStringList& quotes)
{
    // Two CR LF pairs leave a blank line between entries. No stored entry contains a blank line of
    // its own, so the gap marks where one ends. An empty list gives an empty text.
    return quotes.join(QStringLiteral("\r\n\r\n"));
}

QString randomQuote(const QStringList& quotes, RandomSource& random)
{
    // Must come before pick(), so that the draw follows the call to Randomize().
    random.Randomize();
    const int index = random.pick(int(quotes.size()));
    // The index counts from 1: with 43 quotes, 1 gives at(0) and 43 gives at(42). For an empty
    // list no index passes this test, so the result is an empty string and at() is not reached.
    if (index < 1 || index > quotes.size())
        return {};
    return quotes.at(index - 1);
}

QByteArray quotesFileBytes(const QString& text)
{
    // The text gets one closing CR LF, so an empty text still yields a line end. allQuotesText()
    // adds none after its last entry, so its text ends in exactly one.
    return encode1252(text + kCrLf);
}

} // namespace tw

#include "civcontext.h"

namespace tw::info {

namespace {

struct TechName {
    const char16_t* name;
    Tech tech;
};

constexpr TechName kTechNames[] = {
    {u"Siegecraft", Tech::Siegecraft},   {u"Metallurgy", Tech::Metallurgy},   {u"Jihad", Tech::Jihad},
    {u"Engineering", Tech::Engineering}, {u"Chain Mail", Tech::ChainMail},    {u"ChainMail", Tech::ChainMail},
    {u"Ballistics", Tech::Ballistics},   {u"Aristocracy", Tech::Aristocracy}, {u"Alchemy", Tech::Alchemy},
    {u"Wheel", Tech::Wheel},             {u"Nobility", Tech::Nobility},       {u"Architecture", Tech::Architecture},
    {u"Mysticim", Tech::Mysticim},       {u"Polytheism", Tech::Polytheism},   {u"Afterlife", Tech::Afterlife},
};

struct CivRow {
    const char16_t* name;
    std::uint8_t shield;
    std::uint8_t rangelengte;
    std::initializer_list<Tech> lacks;
};

const CivRow* civRows(std::size_t& count)
{
    using T = Tech;
    static const CivRow rows[] = {
        {u"Assyrian", 0, 3, {T::Architecture, T::Nobility, T::Alchemy, T::Aristocracy, T::ChainMail, T::Engineering}},
        {u"Babylonian", 1, 3, {T::ChainMail, T::Metallurgy}},
        {u"Carthaginian", 3, 3, {T::ChainMail, T::Metallurgy, T::Siegecraft}},
        {u"Choson", 1, 3, {T::Nobility, T::Alchemy, T::Aristocracy, T::ChainMail, T::Engineering}},
        {u"Egyptian", 0, 3, {T::Siegecraft}},
        {u"Greek", 3, 3, {T::Jihad, T::Metallurgy}},
        {u"Hittite", 3, 3, {T::Jihad, T::Mysticim, T::Polytheism, T::Afterlife}},
        {u"Macedonian", 3, 2, {T::Mysticim, T::Polytheism, T::Wheel, T::Engineering, T::Jihad, T::Siegecraft}},
        {u"Minoan", 3, 3, {T::Jihad, T::Mysticim, T::Afterlife}},
        {u"Palmyran", 2, 2, {T::Mysticim, T::Polytheism, T::Aristocracy, T::Engineering, T::Metallurgy}},
        {u"Persian", 3, 1, {T::Wheel, T::Aristocracy, T::Ballistics, T::Siegecraft}},
        {u"Phoenician", 3, 3, {T::Architecture, T::ChainMail, T::Metallurgy, T::Siegecraft}},
        {u"Roman", 3, 3, {T::Alchemy}},
        {u"Shang", 3, 3, {T::Alchemy, T::Aristocracy, T::Ballistics, T::Engineering, T::Siegecraft}},
        {u"Sumerian", 1, 1, {T::Jihad, T::Metallurgy, T::Afterlife}},
        {u"Yamato", 2, 3, {T::Jihad, T::Mysticim}},
    };
    count = std::size(rows);
    return rows;
}

} // namespace

std::optional<Tech> techByName(QStringView name)
{
    for (const TechName& t : kTechNames)
        if (name == QStringView(t.name))
            return t.tech;
    return std::nullopt;
}

QString techName(Tech t)
{
    for (const TechName& n : kTechNames)
        if (n.tech == t)
            return QString::fromUtf16(n.name);
    return {};
}

const QStringList& civilizations()
{
    static const QStringList names = [] {
        QStringList l;
        std::size_t n = 0;
        const CivRow* rows = civRows(n);
        for (std::size_t i = 0; i < n; ++i)
            l << QString::fromUtf16(rows[i].name);
        return l;
    }();
    return names;
}

QString trimSpaces(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == u' ')
        ++b;
    while (e > b && s.at(e - 1) == u' ')
        --e;
    return s.mid(b, e - b);
}

QString NaamCiv(const NaamCivInputs& in)
{
    QString name = in.current;
    if (!in.welkeCiv.isEmpty()) {
        name = in.welkeCiv;
    } else {
        for (int i = 0; i < 16; ++i)
            if (in.civSelected[i])
                name = in.civCaptions[i];
    }
    if (name.isEmpty())
        name = QStringLiteral("Gaia");
    if (!in.treeHas && !in.chooserHas)
        name = QStringLiteral("Gaia");
    return name;
}

CivContext Eigenschappen(const QString& describedCiv)
{
    CivContext c;
    c.civ = describedCiv;
    std::size_t n = 0;
    const CivRow* rows = civRows(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (describedCiv != QStringView(rows[i].name))
            continue;
        c.Shield = rows[i].shield;
        c.Rangelengte = rows[i].rangelengte;
        for (Tech t : rows[i].lacks)
            c.CivTechFlags[static_cast<int>(t)] = false;
        break;
    }
    return c;
}

} // namespace tw::info

#include "art.h"

#include <QHash>
#include <QPainter>

namespace tw {

namespace {

// A plain tile with the picture's name; stands in until the picture library
// draws the picture itself.
QPixmap drawTile(const QString& name, QSize size)
{
    if (!size.isValid() || size.isEmpty())
        size = QSize(48, 48);
    QPixmap pixmap(size);
    pixmap.fill(QColor(96, 72, 40));
    QPainter p(&pixmap);
    p.setPen(QColor(230, 200, 120));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(7, std::min(12, size.height() / 4)));
    p.setFont(f);
    const QString label = name.section(u'/', -1);
    p.drawText(QRect(2, 2, size.width() - 4, size.height() - 4), Qt::AlignCenter | Qt::TextWordWrap, label);
    return pixmap;
}

} // namespace

QPixmap artPicture(const QString& name, QSize size)
{
    static QHash<QString, QPixmap> cache;
    const QString key = name + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, drawTile(name, size));
    return *it;
}

} // namespace tw

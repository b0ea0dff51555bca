#include "art.h"

#include "art/builtin.h"

#include <QHash>

namespace tw {

QPixmap artPicture(const QString& name, QSize size)
{
    // One drawing per name and size; every caller gets the same pixmap.
    static QHash<QString, QPixmap> cache;
    const QString key = name + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QPixmap::fromImage(art::drawBuiltin(name, size)));
    return *it;
}

} // namespace tw

#include "art.h"

#include "picturesahead.h"

#include "art/builtin.h"

#include <QHash>

namespace tw {

QPixmap artPicture(const QString& name, QSize size)
{
    // One drawing per name and size; every caller gets the same pixmap.
    static QHash<QString, QPixmap> cache;
    const QString key = name + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The pictures of a start were drawn by the build.
        QImage drawn = pictureDrawnAhead(name, size);
        if (drawn.isNull())
            drawn = art::drawBuiltin(name, size);
        it = cache.insert(key, QPixmap::fromImage(drawn));
    }
    return *it;
}

} // namespace tw

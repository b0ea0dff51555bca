#pragma once
// The program's own built-in pictures (tree items, age pictures, command and
// statistic icons, backgrounds, logos, cursors), drawn by our own code and
// looked up by name. Pictures are cached: the same name and size give the
// same pixmap (one cache key), so a copied picture can be recognised.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tw {

QPixmap artPicture(const QString& name, QSize size = {});

} // namespace tw

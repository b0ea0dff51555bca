#include "pictures.h"

#include "core/errors.h"
#include "core/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace tw {

QString bmpsPicturePath(const QString& fileName)
{
    return existingFileInProgramSubfolder(kBmpsFolder, fileName);
}

QPixmap loadPictureFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        raiseError(ErrPathNotFound);
    if (!info.isFile())
        raiseError(ErrFileNotFound);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        raiseError(ErrInvalidPicture);
    return QPixmap::fromImage(image);
}

QPixmap loadBmpsPicture(const QString& fileName)
{
    return loadPictureFile(bmpsPicturePath(fileName));
}

} // namespace tw

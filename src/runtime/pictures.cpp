/*
 * Finds pictures in the bmps folder and decodes them into pixmaps, turning a missing or
 * undecodable file into an error for the caller.
 */
#include "pictures.h"

#include "core/errors.h"
#include "core/programfolder.h"

#include <QImageReader>

namespace tw {

QString bmpsPicturePath(const QString& fileName)
{
    return existingFileInProgramSubfolder(kBmpsFolder, fileName);
}

QPixmap loadPictureFile(const QString& path)
{
    requireExistingFile(path);
    QImageReader reader(path);
    // The content decides the format, so a JPEG named .gif still loads.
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

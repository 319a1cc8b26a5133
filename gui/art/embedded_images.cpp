/*
 * Checks at run time that both resource paths named in the header resolve to existing files.
 */
#include "embedded_images.h"

#include <QFile>
#include <QString>

namespace art {

bool embeddedImagesPresent()
{
    return QFile::exists(QString::fromLatin1(kWindowIconResource))
           && QFile::exists(QString::fromLatin1(kTooltipBulletResource));
}

} // namespace art

// Stands in for the GUI's library: it names the embedded pictures but does not load them itself.
#include "embedded_images.h"

#include <QString>

QString windowIconPath()
{
    return QString::fromLatin1(art::kWindowIconResource);
}

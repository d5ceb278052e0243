#include "native/ClassicStyle.h"

#include <QStyleFactory>

namespace native {

QStyle* classicStyle() {
    static QStyle* const style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

}  // namespace native

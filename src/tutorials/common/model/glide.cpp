#include "tutorials/common/model/glide.h"

#include "forms/basic.h"

namespace glide {

GlideMove glideMove(int t, int steps, double fromX, double fromY, double toX, int toY)
{
    GlideMove m;
    if (t > steps) {
        m.stopTimer = true;
        return m;
    }
    // Divide before taking Int: products of twips and ticks stay small, so
    // double keeps them exact.
    m.x = fromX + double(forms::Int(double(t) * (toX - fromX) / steps));
    m.y = int(forms::CInt(fromY + double(forms::Int(double(t) * (toY - fromY) / steps))));
    return m;
}

int glideTargetTop(double labelTop, double labelHeight, double pictureHeight)
{
    return int(forms::CInt(labelTop + labelHeight / 2 - pictureHeight / 2));
}

} // namespace glide

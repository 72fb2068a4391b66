/*
 * Builds the pictures of a helium atom around a given centre and later recovers the orbit from
 * where those pictures stand. No centre or radius is kept between the two calls, so the set-up
 * follows pictures that were moved or resized in the meantime.
 */
#include "tutorials/atoms/helium_atom.h"

#include "shell/page_design.h"
#include "tutorials/common/orbit.h"

using namespace forms;

namespace atoms {

namespace {
constexpr double kParticle = 570;
constexpr double kElectron = 255;
} // namespace

void heliumAtom(ControlArray<Image>& imgProton, ControlArray<Image>& imgNeutron, ControlArray<Image>& imgElectron,
                const HeliumAtom& row)
{
    const double x = row.centerX, y = row.centerY, s = kParticle;
    design::picture(imgProton.add(0), {"atoms/proton.svg", x - s, y - s, s, s});
    design::picture(imgProton.add(1), {"atoms/proton.svg", x, y, s, s});
    design::picture(imgNeutron.add(0), {"atoms/neutron.svg", x, y - s, s, s});
    design::picture(imgNeutron.add(1), {"atoms/neutron.svg", x - s, y, s, s});
    const double half = kElectron / 2;
    design::picture(imgElectron.add(0), {"atoms/electron.svg", x - half, y - row.radius - half, kElectron, kElectron});
    design::picture(imgElectron.add(1), {"atoms/electron.svg", x - half, y + row.radius - half, kElectron, kElectron});
}

void setUpHeliumOrbit(const ControlArray<Image>& imgProton, const ControlArray<Image>& imgNeutron,
                      const ControlArray<Image>& imgElectron)
{
    // The radius is measured from the centre as stored, a whole twip.
    const double centerY = double(CInt(imgProton[1].Top()));
    // Just the vertical distance is measured, so electron 0 must still be straight above the
    // centre when this runs. With a centre at 6450 its top is 4410, and 6450 - 4410 - 127.5 gives
    // back the radius of 1912.5.
    SetUpOrbit(imgNeutron[0].Left(), centerY, centerY - imgElectron[0].Top() - imgElectron[0].Height() / 2);
}

void showAll(const ControlArray<Image>& images, bool visible)
{
    for (Image& i : images)
        i.setVisible(visible);
}

} // namespace atoms

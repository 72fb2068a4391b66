/*
 * Connects the orbit arithmetic to a page's pictures: places computed from the shared state go,
 * index by index, to Move on the matching images. SetUpOrbit has to come first, because
 * PlaceElectrons takes its centre and radii from that state. The Rotate routines also advance the
 * angle, so placing the electrons twice does not give the same picture twice.
 */
#include "tutorials/common/orbit.h"

using namespace forms;

namespace {

template <std::size_t N>
void put(const std::array<orbit::Place, N>& places, const std::array<Image*, N>& images)
{
    for (std::size_t i = 0; i < N; ++i)
        images[i]->Move(places[i].left, places[i].top);
}

// The pointers are borrowed from the control array, which must already hold at least N pictures,
// numbered from 0.
template <std::size_t N>
std::array<Image*, N> firstImages(ControlArray<Image>& array)
{
    std::array<Image*, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = &array[int(i)];
    return out;
}

} // namespace

orbit::State& OrbitState() { return orbit::shared(); }

void SetUpOrbit(double centerX, double centerY, double radius, double lRadius)
{
    orbit::setUp(orbit::shared(), centerX, centerY, radius, lRadius);
}

void Rotate2Electrons(double lCenterX, double lCenterY, double lRadius, Image& lImg0, Image& lImg1)
{
    put(orbit::rotate2(orbit::shared(), lCenterX, lCenterY, lRadius), std::array<Image*, 2>{&lImg0, &lImg1});
}

void Rotate6Electrons(double lCenterX, double lCenterY, double lKRadius, double lLRadius,
                      const std::array<Image*, 6>& images)
{
    put(orbit::rotate6(orbit::shared(), lCenterX, lCenterY, lKRadius, lLRadius), images);
}

void Rotate10Electrons(double lCenterX, double lCenterY, double lKRadius, double lLRadius,
                       const std::array<Image*, 10>& images)
{
    put(orbit::rotate10(orbit::shared(), lCenterX, lCenterY, lKRadius, lLRadius), images);
}

void PlaceElectrons(ControlArray<Image>& imgElectron, Electrons count)
{
    const orbit::State& s = orbit::shared();
    const double w = imgElectron[0].Width();
    const double h = imgElectron[0].Height();
    // Half the picture's size turns the nucleus centre into a corner: with gCenterX 7500 and a
    // width of 300, cx is 7350.
    const double cx = s.gCenterX - w / 2;
    const double cy = s.gCenterY - h / 2;
    switch (count) {
    case Electrons::Two:
        Rotate2Electrons(cx, cy, s.gRadius, imgElectron[0], imgElectron[1]);
        break;
    case Electrons::Six:
        Rotate6Electrons(cx, cy, s.gRadius, s.gLRadius, firstImages<6>(imgElectron));
        break;
    case Electrons::Ten:
        Rotate10Electrons(cx, cy, s.gRadius, s.gLRadius, firstImages<10>(imgElectron));
        break;
    }
}

void OrbitTimerTick(ControlArray<Image>& imgElectron, Electrons count)
{
    // After a set-up and one PlaceElectrons the angle is 0.05; this call makes it 0.10, and the
    // electrons are then placed at 0.15.
    orbit::advance(orbit::shared());
    PlaceElectrons(imgElectron, count);
}

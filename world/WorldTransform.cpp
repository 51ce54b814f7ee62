// WorldTransform.cpp -- an object's radius, scaling and fitting to a size (file units).
#include <algorithm>
#include <cmath>

#include "util/Vectors.h"
#include "world/T3DWorld.h"

namespace {

// Drawing divides file units by this.
constexpr float FileUnitsPerWorldUnit = 100.0f;

} // namespace

void T3DObject::CalcRadius() {
    float Radius = 0;
    for (const TVertex& V : FVertices) {
        const float D = VectorLength(V.FX, V.FY, V.FZ);
        if (D > Radius) Radius = D;
    }
    FRadius = Radius;
}

void T3DObject::Scale(float SX, float SY, float SZ) {
    for (TVertex& V : FVertices) {
        V.FX *= SX;
        V.FY *= SY;
        V.FZ *= SZ;
    }
    CalcRadius();
}

void T3DObject::FitToSize(float Size) {
    const float S = FitScale(Size);
    if (S > 0) Scale(S, S, S);
}

float T3DObject::FitScale(float Size) const {
    // The box starts at the first vertex, so an object anywhere (even beyond +-9999)
    // gets its true extent; one without vertices has nothing to scale.
    if (FVertices.empty()) return 0;
    const TVertex& First = FVertices.front();
    float Min[3] = {First.FX, First.FY, First.FZ};
    float Max[3] = {First.FX, First.FY, First.FZ};
    for (const TVertex& V : FVertices) {
        const float P[3] = {V.FX, V.FY, V.FZ};
        for (int A = 0; A < 3; ++A) {
            if (P[A] < Min[A]) Min[A] = P[A];
            if (P[A] > Max[A]) Max[A] = P[A];
        }
    }
    const float Extent = std::max(
        {std::fabs(Max[0] - Min[0]), std::fabs(Max[1] - Min[1]), std::fabs(Max[2] - Min[2])});
    // A flat-to-a-point object (extent 0) stays as it is rather than growing infinite.
    if (Extent == 0) return 0;
    const float S = Size / Extent;
    return S > 0 ? S : 0;
}

float TWorld3D::DrawnRadius() const {
    float Radius = 0;
    for (const T3DObject& Object : FObjects)
        Radius = std::max(Radius, VectorLength(Object.FX, Object.FY, Object.FZ) + Object.FRadius);
    return Radius / FileUnitsPerWorldUnit;
}

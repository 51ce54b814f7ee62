// OmbrixObjects.cpp -- TOmbrix's list of scene objects: adding, deleting, sorting by
// draw order. The component owns every object in the list.
#include <utility>

#include "engine/Ombrix.h"

TGLObject* TOmbrix::AddObject(std::unique_ptr<TGLObject> Object) {
    TGLObject* added = Object.get();
    FObjects.push_back(std::move(Object));
    SortObjects();
    return added;
}

void TOmbrix::DeleteObject(int Index) {
    if (Index < 0 || Index >= ObjectCount()) return;
    FObjects.erase(FObjects.begin() + Index); // the following objects keep their order
}

void TOmbrix::DeleteAllObjects() {
    for (int i = ObjectCount() - 1; i >= 0; i--)
        DeleteObject(i);
}

// Exchange sort, strictly greater keys swapped: the order this leaves equal keys in is
// part of the behaviour (keys 2a, 2b, 1 end as 1, 2b, 2a).
void TOmbrix::SortObjects() {
    const int count = ObjectCount();
    for (int i = 0; i + 1 < count; i++)
        for (int j = i + 1; j < count; j++)
            if (FObjects[size_t(i)]->DrawOrder() > FObjects[size_t(j)]->DrawOrder())
                std::swap(FObjects[size_t(i)], FObjects[size_t(j)]);
}

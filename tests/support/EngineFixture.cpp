// EngineFixture.cpp -- the fresh engine every engine-level test starts from.
#include "support/EngineFixture.h"

#include "renderkit/RenderKitState.h"
#include "support/GLTestContext.h"

void EngineTest::SetUp() {
    TestApplication();
    TestMessages().clear();
    ResetRenderKitState();
    Form = std::make_unique<TForm>();
    Form->SetClientSize(FormWidth, FormHeight);
    Ombrix = std::make_unique<TOmbrix>(Form.get());
    Ombrix->SetParent(Form.get());
    // The handler holds a pointer to this fixture, so the component must not outlive it.
    Ombrix->OnInitialize = [this](TObject*) { InitializeCount++; };
}

void EngineTest::TearDown() {
    // The component goes first, while the form it was built on and parented to still exists; the
    // toolkit is reset after both.
    Ombrix.reset();
    Form.reset();
    ResetRenderKitState();
}

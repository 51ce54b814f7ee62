// Ombrix.h -- TOmbrix, the control that owns the game's OpenGL view: it creates the view
// (in its form's window, or full screen on that form) at the application's first
// activation, raises OnInitialize for the game's loading, keeps viewport and projection
// in step with its size, reports the mouse as floating-point positions and deltas (a
// virtual cursor in full screen), clears and presents frames, and owns the scene objects.
//
// The GL slots, display modes and the fixed GL state are the render toolkit's
// (renderkit/GLContext.h); this component decides when they are made and released.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GLObject.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"
#include "renderkit/AniFile.h"

// Mouse position and movement in the component's pixels.
using TGLMouseEvent = std::function<void(TObject* Sender, float X, float Y, float dX, float dY)>;

class TOmbrix : public TWinControl {
public:
    // Registers AppMessageHook on the application's window (when there is an application).
    explicit TOmbrix(TComponent* AOwner);
    ~TOmbrix() override;
    TOmbrix(const TOmbrix&) = delete;
    TOmbrix& operator=(const TOmbrix&) = delete;

    // Published settings, stored with the form. Align, ShowHint, OnMouseDown and
    // OnMouseUp come from the base.
    bool AutoInitialize = true;   // initialize at the application's activation
    uint16_t Bits = 16;           // colour depth of the full-screen mode
    bool Collisions = false;      // stored only
    uint16_t DisplayWidth = 1024; // full-screen mode, component size and virtual cursor range
    uint16_t DisplayHeight = 768;
    std::string FileName; // sprite animation file loaded at initialization
    // Where a relative FileName missing from the working folder is looked for, ending in
    // '/': the folder the owner reads its data from (an installed copy keeps it apart
    // from the program). Empty: the program's folder.
    std::string DataFolder;
    float RenderDistance = 4.0f; // culling radius of the object pass, world units
    bool Stretch = true;         // true: aspect 1.33 whatever the shape; false: Width / Height
    bool UseZBuffer = true;
    bool Lighting() const { return FLighting; }
    void SetLighting(bool Value);
    // At run time this releases the view and creates it again in the other mode (the
    // scene objects are freed and OnInitialize runs again).
    bool FullScreen() const { return FFullScreen; }
    void SetFullScreen(bool Value);

    TNotifyEvent OnInitialize; // the view exists: load textures, lists and models here
    TGLMouseEvent OnMouseMove;
    TNotifyEvent OnResize;

    // Viewpoint of the object pass, world units.
    float CameraX = 0, CameraY = 0, CameraZ = 10;
    // Last position and movement reported to OnMouseMove.
    float MouseX = 0, MouseY = 0;
    float MouseDX = 0, MouseDY = 0;

    bool Initialized() const { return FInitialized; }
    // Creates the view and raises OnInitialize; true only if this call created it.
    bool Initialize();
    // Frees the scene objects and releases the view (restoring the desktop mode).
    void Finalize();
    // Begin and end of a frame; nothing while there is no view.
    void ClearScreen();
    void SwapScreen();

    // Scene objects, owned here, in ascending DrawOrder.
    int ObjectCount() const { return int(FObjects.size()); }
    TGLObject* Objects(int Index) const { return FObjects[size_t(Index)].get(); }
    // Appends and sorts. The object must have been made with this component as its Engine.
    TGLObject* AddObject(std::unique_ptr<TGLObject> Object);
    // Makes a T (a kind from engine/GLObjects.h) on this component, as T(this, Args...),
    // and adds it: Ombrix.AddObject<TGLModel>().LoadFromFile(...). The component keeps
    // it; the reference stays valid until the object is deleted.
    template <class T, class... TArgs> T& AddObject(TArgs&&... Args) {
        return static_cast<T&>(*AddObject(std::make_unique<T>(this, std::forward<TArgs>(Args)...)));
    }
    void DeleteObject(int Index); // nothing for an index out of range
    void DeleteAllObjects();
    void SortObjects();
    // The per-frame object pass: culls by distance from the camera in the x-y plane and
    // draws the objects in list order. Nothing while there is no view.
    void RenderObjects();
    // Loads the animation file named by FileName (or that name in DataFolder) and its
    // sheets' frame textures into AniFile; nothing when there is no such file.
    void LoadAnimations();

    // Sprite animations for the sprite objects, loaded at initialization from FileName.
    TAniFile AniFile;
    // Display list of the sprite quad (-1 to 1 in x and y), built at initialization.
    uint32_t SpriteList() const { return FSpriteList; }

    // Window messages.
    void WMPaint(TCanvas& Canvas) override; // the "OpenGL Not Initialized" placeholder
    void WMSize() override;
    void WMMouseMove(int X, int Y, TShiftState Shift) override;

    // Sees every message of the application's window; initializes on activation.
    // Always false, so the application goes on with the message.
    bool AppMessageHook(TMessage& Message);

protected:
    void ActivateApp();
    bool CreateView(); // the toolkit's slot, full screen or windowed; true on success
    void SetViewport();
    bool ObjectShown(const TGLObject& Object) const; // visible and not culled

    TForm* FParentForm = nullptr; // the form that owns the component
    std::vector<std::unique_ptr<TGLObject>> FObjects;
    float FLastMouseX = 0, FLastMouseY = 0; // MouseX, MouseY before the latest message
    bool FInitialized = false;
    uint32_t FSpriteList = 0; // display list of the sprite quad
    bool FLighting = true;
    bool FFullScreen = false;
    int FHookId = 0;
};

// The component itself if it is a form; for a control, the form that owns it; else null.
TForm* FindOwnerForm(TComponent* Component);

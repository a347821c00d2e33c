#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/AnimatorSequences.h"
#include "framework/TGameBase.h"

class SColor;
class TFontResource;
class TGameObject;
class TGameStateAnimator;
class TGameView;
class vv_TLabel;
class vv_TTextbox;

// One screen or scene of the game: its game objects, views and animators under text keys, run once per
// frame in a fixed order (TGame::Run); members go only at safe points, through the deletion queues. A
// switch asked for with SetNextState happens at the very end of the frame.
//
// Passes survive changes to what they walk: object passes walk a snapshot of the objects registered
// when they begin and call each only while it is still registered under its key; animator passes walk
// the live lists. A member removed is not called after its removal, and what a pass removes lives on
// until the pass is over.
class TGameState : public TGameBase {
  public:
    std::string state_key;        // set by TGame::AddGameState
    std::string currentGameView;  // empty: no current view
    std::string prev_state_key;   // the state this one was entered from
    std::string nextState;
    std::int32_t pendingNextState = 0;
    std::list<std::string> GameObjectDeleteQueue;
    // NOTE: the animators and their sequences change together, through the animator operations only.
    std::map<std::string, std::shared_ptr<TGameStateAnimator>> animators;
    AnimatorSequences animator_seq;
    std::list<std::string> AnimatorDeleteQueue;
    // NOTE: objects come and go through AddGameObject and RemoveGameObject only: the passes keep their order.
    std::map<std::string, std::shared_ptr<TGameObject>> GameObjects;
    std::map<std::string, std::shared_ptr<TGameView>> GameViews;

    // Frame (TGameState.cpp).
    // Asks for a switch at the end of this frame; the last request of a frame wins, "" ends the game.
    virtual int SetNextState(const std::string& key);
    // Entered, after the previous state (or none) was left.
    virtual int OnSetGameState(std::shared_ptr<TGameState> previous);
    virtual int OnPreUpdate();
    // Controllers (animators, then update) in key order, then every other object likewise, then the
    // state's own animators.
    virtual int UpdateObjects();
    virtual int OnUpdate();
    virtual int OnPostUpdate();
    // Every object's post-update in key order, then the queued objects, then the queued animators go.
    virtual int PostUpdateObjects();
    // Every object's OnPreRender, in key order.
    virtual int OnPreRender();
    virtual int OnRender3D();
    virtual int OnRender2D();
    // Every object's OnPostRender, in key order.
    virtual int OnPostRender();
    // The current view's 3D hooks, then OnRender3D.
    int Render3D();
    // The current view's 2D hooks, then OnRender2D.
    int Render2D();
    // Left for the next state, or none when the game ends.
    virtual int OnLeaveGameState(std::shared_ptr<TGameState> next);
    // The frame timer's current speed factor.
    virtual float GetSpeedFactor();

    // Text helpers in the 800x600 design space (TGameStateText.cpp).
    // The text centred on the screen at design y, moved by xoff pixels; no colour draws white.
    virtual int DrawCenteredText(TFontResource* font, const std::string& text, int y, const SColor* color, int xoff);
    virtual int DrawFontText(TFontResource* font, const std::string& text, int x, int y, const SColor* color);
    // A top-level label of the text, centred on the screen at design y and height, in the font and the
    // colour (none: the toolkit's default). From the first one on no widget clips its drawing.
    virtual std::shared_ptr<vv_TLabel> CreateCenteredLabel(TFontResource* font, const std::string& text, int y,
                                                           int height, const SColor* color);
    // The same at design x.
    virtual std::shared_ptr<vv_TLabel> CreateLabel(TFontResource* font, const std::string& text, int x, int y,
                                                   int height, const SColor* color);
    // A top-level multi-line text box centred on the screen: design y and height, width in pixels.
    virtual std::shared_ptr<vv_TTextbox> CreateCenteredTextbox(TFontResource* font, const std::string& text, int y,
                                                               int width, int height, const SColor* color);

    // Views (TGameStateViews.cpp).
    virtual std::shared_ptr<TGameView> GetGameView(const std::string& key);
    // Replaces any view under the key, gives the view its keys, registers it and calls its OnAdd.
    virtual std::shared_ptr<TGameView> AddGameView(const std::string& key, std::shared_ptr<TGameView> view);
    // OnRemove, unregistration, Destroy, empty state_key. The current-view key stays.
    virtual int RemoveGameView(const std::string& key);
    // Leave the old view, enter the new one ("" : none). A key that names no view is fatal.
    virtual int SetGameView(const std::string& key);
    // Looked up by key at every call.
    virtual std::shared_ptr<TGameView> GetCurrentGameView();
    virtual int ClearGameViews();

    // Game objects (TGameStateObjects.cpp).
    virtual int QueueGameObjectForDeletion(const std::string& key);
    virtual std::shared_ptr<TGameObject> GetGameObject(const std::string& key);
    // Replaces any object under the key, gives the object its keys, registers it and calls its OnAdd.
    virtual std::shared_ptr<TGameObject> AddGameObject(const std::string& key, std::shared_ptr<TGameObject> object);
    // OnRemove, unregistration, Destroy, empty state_key.
    virtual int RemoveGameObject(const std::string& key);
    virtual int ClearGameObjects();
    // The objects in key order whose class is named so exactly, or is (or derives from) the class the
    // type registry finds under the name in any letter case; "" gives every object.
    virtual std::vector<std::shared_ptr<TGameObject>> GetGameObjects(const std::string& className);
    // Whether the object is registered in this state under the key now.
    bool Holds(const TGameObject& object, const std::string& key) const;

    // Animators (TGameStateAnimators.cpp).
    virtual int QueueAnimatorForDeletion(const std::string& key);
    // One pass over the sequences with one clock reading.
    virtual int RunAnimators();
    // The animator's OnAnimate; 0 when none is registered under the key.
    virtual int RunAnimator(const std::string& key, int ms);
    virtual std::shared_ptr<TGameStateAnimator> GetAnimator(const std::string& key);
    // Replaces any animator under the key and appends the key to the sequence (0-3; another sequence
    // registers nothing and gives no object). The key then stands in no other list.
    virtual std::shared_ptr<TGameStateAnimator> AddAnimator(const std::string& key,
                                                            std::shared_ptr<TGameStateAnimator> animator, int sequence);
    // Moves the key to the end of the sequence, registered or not.
    virtual int ResequenceAnimator(const std::string& key, int sequence);
    virtual int RemoveAnimator(const std::string& key);
    virtual int ClearAnimators();

  private:
    class ObjectPass;
    // An object of a pass and the key it was registered under (the map's own text).
    struct PassEntry {
        TGameObject* object;
        const std::string* key;
        bool controller;
    };
    enum class PassMembers { Controllers, Others, All };

    // The entries of the object pass beginning now, every registered object in key order: the kept
    // order while it is current, else a snapshot of the pass's own. The buffers stay for later passes.
    const std::vector<PassEntry>& BeginObjectPass();
    // When the outermost pass ends, the objects removed during it go.
    void EndObjectPass(const std::vector<PassEntry>& entries);
    // Appends every registered object in key order.
    void TakeObjects(std::vector<PassEntry>& entries) const;
    // An object was registered or removed: the kept order is out of date.
    void ObjectsChanged();

    // The first holds the order of the objects; the others a snapshot each for the passes running
    // while that order is out of date and walked.
    std::deque<std::vector<PassEntry>> passSnapshots_;
    std::size_t objectPasses_ = 0;    // object passes running now
    std::size_t orderWalks_ = 0;      // of them, those walking the kept order
    std::size_t snapshotPasses_ = 0;  // of them, those walking a snapshot
    bool orderCurrent_ = false;       // the kept order holds every registered object
    std::uint64_t objectEdits_ = 0;   // registrations and removals of objects so far
    // Objects removed while an object pass runs, with their keys, until the outermost one ends.
    std::vector<std::map<std::string, std::shared_ptr<TGameObject>>::node_type> removedInPass_;

    // Objects and views are registered and removed alike.
    // Gives the member its keys, registers it under the key (which holds none now) and calls its OnAdd.
    template <class M>
    void Register(std::map<std::string, std::shared_ptr<M>>& members, const std::string& key,
                  const std::shared_ptr<M>& member);
    // OnRemove, unregistration, Destroy, empty state_key; nothing when no member is under the key.
    template <class M>
    void Unregister(std::map<std::string, std::shared_ptr<M>>& members, const std::string& key);
};

template <class M>
void TGameState::Register(std::map<std::string, std::shared_ptr<M>>& members, const std::string& key,
                          const std::shared_ptr<M>& member) {
    member->state_key = state_key;
    member->obj_key = key;
    if constexpr (std::is_same_v<M, TGameObject>) ObjectsChanged();
    auto entry = members.insert_or_assign(key, member).first;
    member->registeredIn_ = this;
    member->registeredKey_ = &entry->first;
    member->OnAdd(this);
}

template <class M>
void TGameState::Unregister(std::map<std::string, std::shared_ptr<M>>& members, const std::string& key) {
    auto found = members.find(key);
    if (found == members.end()) return;
    // Held until the removal is done, also when Destroy comes back here.
    std::shared_ptr<M> member = found->second;
    member->OnRemove(this);
    if (auto left = members.find(key); left != members.end()) {
        if constexpr (std::is_same_v<M, TGameObject>) {
            ObjectsChanged();
            if (objectPasses_ > 0) {
                removedInPass_.push_back(members.extract(left));
            } else {
                members.erase(left);
            }
        } else {
            members.erase(left);
        }
    }
    member->registeredIn_ = nullptr;
    member->registeredKey_ = nullptr;
    member->Destroy();
    member->state_key.clear();
}

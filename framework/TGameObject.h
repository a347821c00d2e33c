#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "framework/AnimatorSequences.h"
#include "framework/TGameObjectBase.h"

class TGameObjectAnimator;

// A game object of a state (boxer, ring, player, controller): its own animators in four sequences and
// the hooks the state's passes call.
class TGameObject : public TGameObjectBase {
  public:
    // NOTE: the animators and their sequences change together, through the animator operations only.
    std::map<std::string, std::shared_ptr<TGameObjectAnimator>> animators;
    AnimatorSequences animator_seq;
    std::list<std::string> GameObjectAnimatorDeleteQueue;

    virtual int OnPreRender();
    virtual int OnPostRender();
    // Called right after the object's RunAnimators.
    virtual int OnUpdate();
    // Removes the queued animators. A class that overrides it calls this one.
    virtual int OnPostUpdate();
    // Removes every animator, then the object from its state when it is still registered there.
    virtual int Destroy();
    virtual int QueueAnimatorForDeletion(const std::string& key);
    // One pass over the sequences with one clock reading.
    virtual int RunAnimators();
    // The animator's OnAnimate; 0 when none is registered under the key.
    virtual int RunAnimator(const std::string& key, int ms);
    virtual std::shared_ptr<TGameObjectAnimator> GetAnimator(const std::string& key);
    // Replaces any animator under the key and appends the key to the sequence (0-3; another sequence
    // registers nothing and gives no object). The key then stands in no other list.
    virtual std::shared_ptr<TGameObjectAnimator> AddAnimator(const std::string& key,
                                                             std::shared_ptr<TGameObjectAnimator> animator,
                                                             int sequence);
    // Moves the key to the end of the sequence, registered or not.
    virtual int ResequenceAnimator(const std::string& key, int sequence);
    // Unregisters and destroys the animator; its state_key becomes empty.
    virtual int RemoveAnimator(const std::string& key);
    virtual int ClearAnimators();

  private:
    friend class TGameState;
    // Of that class or one derived from it: updated first. Told once, when the state registers it.
    bool controller_ = false;
};

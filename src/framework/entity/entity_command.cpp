/*
 * Runs commands on entities and tells listeners about them. The dispatcher only announces a
 * command; the invoke part passes it to the execute part, whose call reaches _DoExecute with the
 * entity.
 */
#include "framework/entity/entity_command.h"

#include "framework/entity/entity_behaviour.h"

namespace NN {

// An argument of another type becomes null and fails the assert, so _DoExecute does not run
// without an entity.
void EntityCmd::Execute(const Value& arg) {
    const auto entity = arg.TryGet<Handle<ObjectEntity>>().value_or(nullptr);
    if (Checker::Assert(entity)) _DoExecute(entity);
}

void EntityStateCmd::Startup(EntityUID uid, int state, const Ref<FSMState::StateData>& data) {
    EntityCmd::Startup(uid);
    stateID = state;
    stateData = data;
}

void EntityStateCmd::Clear(bool isRecycle) {
    EntityCmd::Clear(isRecycle);
    Framework::FreePoolObj(std::exchange(stateData, nullptr), false);
}

void EntityStateCmd::_DoExecute(const Handle<ObjectEntity>& entity) {
    const auto behaviour = entity->GetPart<EntityBehaviourStatePart>();
    if (Checker::Assert(behaviour)) behaviour->SetActiveState(stateID, stateData);
}

// General listeners hear first, then those of the command's runtime class; listeners for a base
// class miss a derived command. The event returns to the pool afterwards, so listeners must not
// keep it.
void EntityCmdDispatcherPart::Dispatch(const Ref<EntityCmd>& cmd) {
    const EntityCmd& command = *cmd;
    const auto event = Framework::GetPoolObj<EntityCmdEvent>();
    event->command = cmd;
    partEvent()->Send_Command(event);
    CmdEventDataList.Find(typeid(command)).Dispatch(event);
    Framework::FreePoolObj(event, false);
}

void EntityCmdInvokePart::PostInitialize() {
    EntityPart::PostInitialize();
    executePart = owner->GetPart<EntityCmdExecutePart>();
    Checker::Assert(executePart);
}

void EntityCmdInvokePart::Invoke(const Ref<EntityCmd>& entityCmd) {
    if (entityCmd->isNetAsyncCmd() || entityCmd->isLocalCommand()) executePart->Execute(entityCmd);
}

}  // namespace NN

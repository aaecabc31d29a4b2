// A command is a pooled object aimed at one entity. The dispatcher part hands it to listeners; the invoke part runs it.
#pragma once

#include <typeindex>

#include "framework/core/command.h"
#include "framework/core/framework.h"
#include "framework/entity/object_entity.h"
#include "framework/fsm/fsm_state.h"

namespace NN {

class IEntityCommand : public ICommand {
public:
    EntityUID entityUID;
};

class EntityCmd : public PoolObjectBase, public IEntityCommand {
public:
    void Startup(EntityUID uid) { entityUID = uid; }
    // The argument must be a live entity.
    void Execute(const Value& arg) override;

    // The invoke part runs a command that has either flag.
    bool isLocalCommand() const { return m_IsLocalCommand; }
    void isLocalCommand(bool value) { m_IsLocalCommand = value; }
    bool isNetAsyncCmd() const { return m_IsNetAsyncCmd; }
    void isNetAsyncCmd(bool value) { m_IsNetAsyncCmd = value; }

protected:
    virtual void _DoExecute(const Handle<ObjectEntity>& entity) {}

private:
    bool m_IsLocalCommand = false;
    bool m_IsNetAsyncCmd = true;
};

// Switches the entity's behaviour state. It takes over the caller's pool reference to the state data.
class EntityStateCmd : public EntityCmd {
public:
    template <class T = EntityStateCmd>
    static Ref<T> MakeAtPool(EntityUID uid, int stateID, const Ref<FSMState::StateData>& stateData) {
        const Ref<T> command = Framework::GetPoolObj<T>();
        command->Startup(uid, stateID, stateData);
        command->Initialize();
        return command;
    }

    void Startup(EntityUID uid, int state, const Ref<FSMState::StateData>& data);
    void Clear(bool isRecycle) override;

    int stateID = 0;
    Ref<FSMState::StateData> stateData;

protected:
    void _DoExecute(const Handle<ObjectEntity>& entity) override;
};

class EntityCmdEvent : public EventData {
public:
    template <class T>
    Ref<T> Get() const {
        return command.As<T>();
    }

    Ref<EntityCmd> command;
};

using Handle_EntityCmdEvent = Action<Ref<EntityCmdEvent>>;

class EntityCmdDispatcherEvent : public EntityEvent {
public:
    void Send_Command(const Ref<EntityCmdEvent>& event) { Event_Cmd(event); }

    // Hears every command.
    Handlers<Ref<EntityCmdEvent>> Event_Cmd;
};

class EntityCmdDispatcherPart : public EntityPartT<EntityCmdDispatcherEvent> {
public:
    // The sender keeps the command, and frees it.
    void Dispatch(const Ref<EntityCmd>& cmd);

    // Listeners for commands of exactly that class. They outlast Clear and recycling.
    template <class TCmdType>
    void AddEventListener(const Handle_EntityCmdEvent& handle) {
        CmdEventDataList[typeid(TCmdType)].AddEventListener(handle);
    }
    template <class TCmdType>
    void RemoveEventListener(const Handle_EntityCmdEvent& handle) {
        if (CmdEventDataList.ContainsKey(typeid(TCmdType)))
            CmdEventDataList[typeid(TCmdType)].RemoveEventListener(handle);
    }

    // The listeners of one command class.
    struct CommandEventData {
        void AddEventListener(const Handle_EntityCmdEvent& handle) { Event_Command.Add(handle); }
        void RemoveEventListener(const Handle_EntityCmdEvent& handle) { Event_Command.Remove(handle); }
        void Dispatch(const Ref<EntityCmdEvent>& event) const { Event_Command(event); }

        Handlers<Ref<EntityCmdEvent>> Event_Command;
    };

    MapContainer<std::type_index, CommandEventData> CmdEventDataList;
};

class EntityCmdExecutePart : public EntityPart {
public:
    void Initialize() override {}
    void Execute(const Ref<ICommand>& command) { command->Execute(owner); }
};

// Needs an execute part on the same entity.
class EntityCmdInvokePart : public EntityPart {
public:
    void PostInitialize() override;
    void Invoke(const Ref<EntityCmd>& entityCmd);

    Handle<EntityCmdExecutePart> executePart;
};

// A framework-level system without behaviour: commands go straight to an entity's parts.
class EntityCmdDispatcher : public SystemBase {};

}  // namespace NN

// ScriptedDialogs

// ScriptedMediaControl

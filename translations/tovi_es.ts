<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>Operation aborted</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>does not begin with WEBVTT</source>
        <translation>no empieza por WEBVTT</translation>
    </message>
    <message>
        <source>line %1 is no timing of a caption (%2)</source>
        <translation>la línea %1 no es la marca de tiempo de un subtítulo (%2)</translation>
    </message>
    <message>
        <source>holds no timed caption</source>
        <translation>no contiene ningún subtítulo con marca de tiempo</translation>
    </message>
    <message>
        <source>has no [Script Info] section</source>
        <translation>no tiene sección [Script Info]</translation>
    </message>
    <message>
        <source>has no [Events] section with its Format line</source>
        <translation>no tiene sección [Events] con su línea Format</translation>
    </message>
    <message>
        <source>is too large for a caption file</source>
        <translation>es demasiado grande para un archivo de subtítulos</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is UTF-16; save it as UTF-8</source>
        <translation>está en UTF-16; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Chapter %1</source>
        <translation>Capítulo %1</translation>
    </message>
</context>
<context>
    <name>ClipWindow</name>
    <message>
        <source>cannot play from %1 s: a clip starts at 0 s or later</source>
        <translation>no se puede reproducir desde %1 s: un fragmento empieza en 0 s o después</translation>
    </message>
    <message>
        <source>cannot play to %1 s: a clip ends after 0 s</source>
        <translation>no se puede reproducir hasta %1 s: un fragmento termina después de 0 s</translation>
    </message>
    <message>
        <source>cannot play from %1 s to %2 s: the clip is empty</source>
        <translation>no se puede reproducir de %1 s a %2 s: el fragmento está vacío</translation>
    </message>
    <message>
        <source>cannot play from %1 s to %2 s: the clip ends before it starts</source>
        <translation>no se puede reproducir de %1 s a %2 s: el fragmento termina antes de empezar</translation>
    </message>
</context>
<context>
    <name>DeepLink</name>
    <message>
        <source>the link names no video; it must read tovi:video/&lt;ID&gt;</source>
        <translation>el enlace no indica ningún vídeo; debe tener la forma tovi:video/&lt;ID&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a package</source>
        <translation>«%1» no es el nombre de un paquete</translation>
    </message>
    <message>
        <source>the video&apos;s name in the link is not written correctly</source>
        <translation>el nombre del vídeo en el enlace no está bien escrito</translation>
    </message>
    <message>
        <source>the link names no video, or one with a name longer than %1 characters</source>
        <translation>el enlace no indica ningún vídeo, o uno cuyo nombre supera los %1 caracteres</translation>
    </message>
    <message>
        <source>the link gives %1 more than once</source>
        <translation>el enlace indica %1 más de una vez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the link is not a number of seconds</source>
        <translation>«%1» en el enlace no es un número de segundos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the link must be autoplay=1 or autoplay=0</source>
        <translation>«%1» en el enlace debe ser autoplay=1 o autoplay=0</translation>
    </message>
    <message>
        <source>a link may ask for start, end and autoplay only, not &quot;%1&quot;</source>
        <translation>un enlace solo puede pedir start, end y autoplay, no «%1»</translation>
    </message>
    <message>
        <source>the link&apos;s clip ends before it starts</source>
        <translation>el fragmento del enlace termina antes de empezar</translation>
    </message>
    <message>
        <source>the link is longer than %1 characters</source>
        <translation>el enlace supera los %1 caracteres</translation>
    </message>
    <message>
        <source>it is not a tovi: link</source>
        <translation>no es un enlace tovi:</translation>
    </message>
    <message>
        <source>a link may not hold a &quot;#&quot; part</source>
        <translation>un enlace no puede contener una parte «#»</translation>
    </message>
    <message>
        <source>no package called &quot;%1&quot; is installed</source>
        <translation>no hay ningún paquete llamado «%1» instalado</translation>
    </message>
    <message>
        <source>the package has no video called &quot;%1&quot;</source>
        <translation>el paquete no tiene ningún vídeo llamado «%1»</translation>
    </message>
</context>
<context>
    <name>DesktopWiring</name>
    <message>
        <source>this player plays files, not a package</source>
        <translation>este reproductor reproduce archivos, no un paquete</translation>
    </message>
    <message>
        <source>the link is for another package</source>
        <translation>el enlace es para otro paquete</translation>
    </message>
    <message>
        <source>This link cannot be opened: %1</source>
        <translation>No se puede abrir este enlace: %1</translation>
    </message>
</context>
<context>
    <name>HResultCheck</name>
    <message>
        <source>Unspecified error</source>
        <translation>Error no especificado</translation>
    </message>
    <message>
        <source>
Press [Y]es to terminate, [N]o to continue and [C]ancel to Debug</source>
        <translation>
[S]í para terminar, [N]o para continuar y [C]ancelar para depurar</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Usage: %1 [OPTION]... [WORD]... [FILE]...
Plays the videos of a tutorial package: the folder holding Data/ beside the
program, else the one --package or TOVI_PACKAGE names, else the installed demo.
Given files, plays those instead, one after the other, as any video player
would: no package&apos;s splash, title or list; it stops after the last one. A
file that cannot be played is said in a box and on standard error, and the
next one plays. Files inside the package&apos;s Video/ folder play as videofile=
makes them.</source>
        <translation>Uso: %1 [OPCIÓN]... [PALABRA]... [ARCHIVO]...
Reproduce los vídeos de un paquete de formación: la carpeta con Data/ junto al
programa, si no, la que indican --package o TOVI_PACKAGE, si no, la
demostración instalada. Si se le dan archivos, reproduce esos en su lugar, uno
tras otro, como cualquier reproductor de vídeo: sin pantalla de inicio, título
ni lista del paquete; se detiene tras el último. Un archivo que no se puede
reproducir se indica en un cuadro de diálogo y en la salida de error, y se
reproduce el siguiente. Los archivos de la carpeta Video/ del paquete se
reproducen como con videofile=.</translation>
    </message>
    <message>
        <source>Words:
  video=ID           play the catalogue&apos;s video ID alone
  videofile=PATH     play the file at PATH alone
  starttime=SECONDS  start the video there
  endtime=SECONDS    stop the video there
  autoplay           start playing at once
  FILE               a file&apos;s path or file: URL plays it at once; an existing
                     file is that file even when its name looks like a word or URL</source>
        <translation>Palabras:
  video=ID           reproducir solo el vídeo ID del catálogo
  videofile=RUTA     reproducir solo el archivo de RUTA
  starttime=SEGUNDOS empezar el vídeo en ese punto
  endtime=SEGUNDOS   detener el vídeo en ese punto
  autoplay           empezar a reproducir enseguida
  ARCHIVO            una ruta de archivo o una URL file: se reproduce enseguida;
                     un archivo existente es ese archivo aunque su nombre
                     parezca una palabra o una URL</translation>
    </message>
    <message>
        <source>Options:
  --package=DIR      play the package in DIR
  --no-remember      read and write no memory of what was watched
  --check [DIR]      check the package in DIR (or the one that would play)
                     and list every problem; exit 1 when there is one
  --help             show this help and exit
  --version          show the version and exit</source>
        <translation>Opciones:
  --package=CARPETA  reproducir el paquete de CARPETA
  --no-remember      no leer ni guardar nada de lo que se ha visto
  --check [CARPETA]  comprobar el paquete de CARPETA (o el que se reproduciría)
                     y listar cada problema; sale con 1 si hay alguno
  --help             mostrar esta ayuda y salir
  --version          mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Files dropped on the window play as given on the command line.</source>
        <translation>Los archivos que se sueltan en la ventana se reproducen como si se dieran en la línea de órdenes.</translation>
    </message>
    <message>
        <source>Keys:
  Space              play and pause
  Left, Right        previous and next video
  Escape             leave full screen
  F, F11             full screen on and off
  M                  mute
  Up, Down           volume up and down by 5
  Home               back to the start
  J, L               10 s back and forward
  ., ,               one frame forward and back, while paused
  [, ], Backspace    slower, faster, normal speed
  C                  captions on and off
  V, B               next caption track, next sound track
  Page Up, Page Down previous and next chapter
  A                  mark the loop&apos;s start, its end, clear it
  Ctrl+G             go to a time (75, 1:15 or 0:01:15)
  S                  copy the frame to the clipboard
  Ctrl+Shift+C       copy a tovi: link to this moment
  T                  the transcript beside the video, shown and hidden
  Ctrl+F             find in the transcript (Enter: next, Escape: done)
  Ctrl+O             open files
  Ctrl+Q, Ctrl+W     close
  right click        the menu on the video</source>
        <translation>Teclas:
  Espacio            reproducir y pausar
  Izquierda, Derecha vídeo anterior y siguiente
  Esc                salir de pantalla completa
  F, F11             activar y desactivar pantalla completa
  M                  silenciar
  Arriba, Abajo      subir y bajar el volumen en 5
  Inicio             volver al principio
  J, L               retroceder y avanzar 10 s
  ., ,               un fotograma adelante y atrás, en pausa
  [, ], Retroceso    más lento, más rápido, velocidad normal
  C                  activar y desactivar subtítulos
  V, B               siguiente pista de subtítulos, siguiente pista de audio
  Re Pág, Av Pág     capítulo anterior y siguiente
  A                  marcar el inicio del bucle, su final, quitarlo
  Ctrl+G             ir a un momento (75, 1:15 o 0:01:15)
  S                  copiar el fotograma al portapapeles
  Ctrl+Mayús+C       copiar un enlace tovi: a este momento
  T                  mostrar y ocultar la transcripción junto al vídeo
  Ctrl+F             buscar en la transcripción (Intro: siguiente, Esc: listo)
  Ctrl+O             abrir archivos
  Ctrl+Q, Ctrl+W     cerrar
  clic derecho       el menú sobre el vídeo</translation>
    </message>
    <message>
        <source>Memory: for the user&apos;s own files, and for a package whose settings say
Remember=1, the player keeps where each video was left, whether it was
watched, and the course&apos;s speed and captions in
$XDG_STATE_HOME/tovi/memory.json (~/.local/state/tovi/ by default), and
opens a video again where it was left.
</source>
        <translation>Memoria: para los archivos propios del usuario, y para un paquete cuya
configuración indica Remember=1, el reproductor guarda dónde se dejó cada
vídeo, si se vio, y la velocidad y los subtítulos del curso en
$XDG_STATE_HOME/tovi/memory.json (~/.local/state/tovi/ por omisión), y vuelve
a abrir un vídeo donde se dejó.
</translation>
    </message>
</context>
<context>
    <name>MemoryStore</name>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>not a memory file</source>
        <translation>no es un archivo de memoria</translation>
    </message>
    <message>
        <source>the memory in %1 cannot be read (%2); playing without it, and writing it afresh</source>
        <translation>la memoria de %1 no se puede leer (%2); se reproduce sin ella y se escribe de nuevo</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>no se puede crear su bloqueo</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>the memory in %1 cannot be written (%2); playing on without saving it</source>
        <translation>la memoria de %1 no se puede escribir (%2); se sigue reproduciendo sin guardarla</translation>
    </message>
</context>
<context>
    <name>MpvFileProbe</name>
    <message>
        <source>the video engine refused to open it</source>
        <translation>el motor de vídeo se negó a abrirlo</translation>
    </message>
    <message>
        <source>the video engine cannot open it (%1)</source>
        <translation>el motor de vídeo no puede abrirlo (%1)</translation>
    </message>
    <message>
        <source>the video engine cannot open it</source>
        <translation>el motor de vídeo no puede abrirlo</translation>
    </message>
    <message>
        <source>it holds no video the engine can decode</source>
        <translation>no contiene ningún vídeo que el motor sepa decodificar</translation>
    </message>
    <message>
        <source>the video engine did not finish opening it in %1 seconds</source>
        <translation>el motor de vídeo no terminó de abrirlo en %1 segundos</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>libmpv could not create its player (numeric locale &quot;%1&quot;)</source>
        <translation>libmpv no pudo crear su reproductor (configuración regional numérica «%1»)</translation>
    </message>
    <message>
        <source>libmpv could not start: %1</source>
        <translation>libmpv no pudo arrancar: %1</translation>
    </message>
</context>
<context>
    <name>PackageCheck</name>
    <message>
        <source>Checking the package in %1</source>
        <translation>Comprobando el paquete de %1</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) found.</source>
        <translation>
            <numerusform>Se encontró %n problema.</numerusform>
            <numerusform>Se encontraron %n problemas.</numerusform>
        </translation>
    </message>
    <message>
        <source>found only by ignoring letter case; give the file the name the package writes, or write its name, so that they match</source>
        <translation>encontrado solo sin distinguir mayúsculas y minúsculas; dé al archivo el nombre que escribe el paquete, o escriba su nombre, para que coincidan</translation>
    </message>
    <message>
        <source>found only by ignoring letter case (%1 names it); give the file the name the package writes, or write its name, so that they match</source>
        <translation>encontrado solo sin distinguir mayúsculas y minúsculas (lo indica %1); dé al archivo el nombre que escribe el paquete, o escriba su nombre, para que coincidan</translation>
    </message>
    <message>
        <source>[%1] %2 is given more than once; the player reads only the first, %2=%3; remove the others</source>
        <translation>[%1] %2 aparece más de una vez; el reproductor solo lee el primero, %2=%3; quite los demás</translation>
    </message>
    <message>
        <source>cannot be read as a picture; save it as PNG, JPEG or BMP</source>
        <translation>no se puede leer como imagen; guárdela como PNG, JPEG o BMP</translation>
    </message>
    <message>
        <source>the settings file is missing; create it with a [Video] section that names the videos under Video/</source>
        <translation>falta el archivo de configuración; créelo con una sección [Video] que indique los vídeos de Video/</translation>
    </message>
    <message>
        <source>found only by ignoring letter case; name it %1</source>
        <translation>encontrado solo sin distinguir mayúsculas y minúsculas; llámelo %1</translation>
    </message>
    <message>
        <source>cannot be read (%1); let every user read it</source>
        <translation>no se puede leer (%1); deje que todos los usuarios lo lean</translation>
    </message>
    <message>
        <source>is larger than 64 MiB and reads as empty; a settings file is a few kilobytes</source>
        <translation>supera los 64 MiB y se lee como vacío; un archivo de configuración ocupa pocos kilobytes</translation>
    </message>
    <message>
        <source>is in UTF-16 big-endian, which the player cannot read; save it as UTF-8</source>
        <translation>está en UTF-16 big-endian, que el reproductor no sabe leer; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>holds NUL bytes, as UTF-16 without a byte-order mark does; save it as UTF-8</source>
        <translation>contiene bytes NUL, como UTF-16 sin marca de orden de bytes; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>0 (no)</source>
        <translation>0 (no)</translation>
    </message>
    <message>
        <source>write 1 for yes or 0 for no</source>
        <translation>escriba 1 para sí o 0 para no</translation>
    </message>
    <message>
        <source>1 (yes)</source>
        <translation>1 (sí)</translation>
    </message>
    <message>
        <source>write the seconds as a whole number, 0 for no splash</source>
        <translation>escriba los segundos como número entero, 0 para no mostrar pantalla de inicio</translation>
    </message>
    <message>
        <source>1 when the package has caption files</source>
        <translation>1 si el paquete tiene archivos de subtítulos</translation>
    </message>
    <message>
        <source>0 (the player remembers nothing of the course)</source>
        <translation>0 (el reproductor no recuerda nada del curso)</translation>
    </message>
    <message>
        <source>[Settings] %1=%2 is not a number, so the player takes %3; %4</source>
        <translation>[Settings] %1=%2 no es un número, así que el reproductor toma %3; %4</translation>
    </message>
    <message>
        <source>[Settings] WebSite=%1 is no web or mail address, so the web button does nothing; write an address such as https://example.org/</source>
        <translation>[Settings] WebSite=%1 no es una dirección web ni de correo, así que el botón web no hace nada; escriba una dirección como https://example.org/</translation>
    </message>
    <message>
        <source>[Video] names no video; list the videos as ID=file, the files under Video/</source>
        <translation>[Video] no indica ningún vídeo; enumere los vídeos como ID=archivo, con los archivos en Video/</translation>
    </message>
    <message>
        <source>[Video] %1= names no file; write the file&apos;s name under Video/</source>
        <translation>[Video] %1= no indica ningún archivo; escriba el nombre del archivo de Video/</translation>
    </message>
    <message>
        <source>[Video] %1=%2 is written as a full path, but the player looks for it under Video/; write its name under Video/</source>
        <translation>[Video] %1=%2 está escrito como ruta completa, pero el reproductor lo busca en Video/; escriba su nombre dentro de Video/</translation>
    </message>
    <message>
        <source>[Video] %1=%2 leaves Video/, so the package plays it only where that file happens to be; put the file under Video/</source>
        <translation>[Video] %1=%2 sale de Video/, así que el paquete solo lo reproduce donde casualmente esté ese archivo; ponga el archivo en Video/</translation>
    </message>
    <message>
        <source>missing, though [Video] %1 names it; put the file there or correct the entry</source>
        <translation>falta, aunque [Video] %1 lo indica; ponga ahí el archivo o corrija la entrada</translation>
    </message>
    <message>
        <source>[Video] %1</source>
        <translation>[Video] %1</translation>
    </message>
    <message>
        <source>%1; convert it, for example to H.264 video in an MP4 file</source>
        <translation>%1; conviértalo, por ejemplo a vídeo H.264 en un archivo MP4</translation>
    </message>
    <message>
        <source>missing, so %1 is drawn empty (the player says so when it starts, and works on without it); add the picture</source>
        <translation>falta, así que %1 se dibuja vacío (el reproductor lo avisa al arrancar y sigue sin él); añada la imagen</translation>
    </message>
    <message>
        <source>is %1 pixels high; the panel is %2, and the rest of it shows black</source>
        <translation>mide %1 píxeles de alto; el panel mide %2, y el resto se ve negro</translation>
    </message>
    <message>
        <source>is %1 pixels wide, as wide as the 147-pixel slider, so the knob cannot move; make it narrower</source>
        <translation>mide %1 píxeles de ancho, tanto como el control deslizante de 147 píxeles, así que el mando no puede moverse; hágala más estrecha</translation>
    </message>
    <message>
        <source>is %1x%2, larger than the %3x%4 of %5, so it is cut; make it that size</source>
        <translation>mide %1x%2, más que los %3x%4 de %5, así que se recorta; dele ese tamaño</translation>
    </message>
    <message>
        <source>missing, so no splash shows; add it, or set ShowSplashSec=0</source>
        <translation>falta, así que no se muestra pantalla de inicio; añádala o ponga ShowSplashSec=0</translation>
    </message>
    <message>
        <source>missing, so the About window shows nothing; add it, or name another file in AboutFile</source>
        <translation>falta, así que la ventana Acerca de no muestra nada; añádalo o indique otro archivo en AboutFile</translation>
    </message>
    <message>
        <source>is larger than 16 MiB, so the About window shows nothing</source>
        <translation>supera los 16 MiB, así que la ventana Acerca de no muestra nada</translation>
    </message>
    <message>
        <source>[Settings] %1= is no setting the player reads, so it has no effect; the nearest setting is %2</source>
        <translation>[Settings] %1= no es un ajuste que lea el reproductor, así que no tiene efecto; el ajuste más parecido es %2</translation>
    </message>
    <message>
        <source>[Hints] %1= names no control, so its hint shows nowhere; the nearest control is %2</source>
        <translation>[Hints] %1= no indica ningún control, así que su sugerencia no aparece en ningún sitio; el control más parecido es %2</translation>
    </message>
    <message>
        <source>video engine</source>
        <translation>motor de vídeo</translation>
    </message>
    <message>
        <source>%1; no video can be checked or played</source>
        <translation>%1; no se puede comprobar ni reproducir ningún vídeo</translation>
    </message>
    <message>
        <source>has no decoder for the screen-capture codec (tscc), so screen recordings will not play; install an FFmpeg that has one</source>
        <translation>no tiene decodificador para el códec de captura de pantalla (tscc), así que las grabaciones de pantalla no se reproducirán; instale un FFmpeg que lo tenga</translation>
    </message>
    <message>
        <source>[Settings] Speeds= lists %1, which is no speed from %2 to %3, so the player leaves it out; write speeds such as 0.75, 1.5</source>
        <translation>[Settings] Speeds= indica %1, que no es una velocidad de %2 a %3, así que el reproductor la omite; escriba velocidades como 0.75, 1.5</translation>
    </message>
    <message>
        <source>has the name of no video of the catalogue, so it never shows; name it as its video, as lesson.srt or lesson.en.srt for lesson.mp4</source>
        <translation>no lleva el nombre de ningún vídeo del catálogo, así que nunca se muestra; llámelo como su vídeo, por ejemplo lesson.srt o lesson.en.srt para lesson.mp4</translation>
    </message>
    <message>
        <source>does not read as captions (%1); save it again from the captioning program</source>
        <translation>no se puede leer como subtítulos (%1); guárdelo de nuevo desde el programa de subtitulado</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>no existe esa carpeta</translation>
    </message>
    <message>
        <source>is not a folder; name the folder that holds Data/ and Video/</source>
        <translation>no es una carpeta; indique la carpeta que contiene Data/ y Video/</translation>
    </message>
    <message>
        <source>is not a package: it has neither Data/ nor Video/; name the folder that holds them</source>
        <translation>no es un paquete: no tiene ni Data/ ni Video/; indique la carpeta que los contiene</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>File ID not found: </source>
        <translation>No se encontró el ID de archivo: </translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>The video engine could not start, so no video can be played: %1</source>
        <translation>El motor de vídeo no pudo arrancar, así que no se puede reproducir ningún vídeo: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>A required video codec is not installed on your computer.</source>
        <translation>Un códec de vídeo necesario no está instalado en su ordenador.</translation>
    </message>
    <message>
        <source>Would you like to install this now?</source>
        <translation>¿Desea instalarlo ahora?</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>es un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that is not there</source>
        <translation>es un enlace simbólico a un archivo que no existe</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>Loop from %1 — A again: its end</source>
        <translation>Bucle desde %1 — A otra vez: su final</translation>
    </message>
    <message>
        <source>Loop %1–%2 — A again: no loop</source>
        <translation>Bucle %1–%2 — A otra vez: sin bucle</translation>
    </message>
    <message>
        <source>No loop</source>
        <translation>Sin bucle</translation>
    </message>
    <message>
        <source>Resumed at %1 — Home: from the start</source>
        <translation>Reanudado en %1 — Inicio: desde el principio</translation>
    </message>
    <message>
        <source>This file is forgotten</source>
        <translation>Este archivo se ha olvidado</translation>
    </message>
    <message>
        <source>This course is forgotten</source>
        <translation>Este curso se ha olvidado</translation>
    </message>
    <message>
        <source>%1 cannot play from %2 s: the video ends before that</source>
        <translation>%1 no se puede reproducir desde %2 s: el vídeo termina antes</translation>
    </message>
    <message>
        <source>it is not a video that Tovi can play</source>
        <translation>no es un vídeo que Tovi sepa reproducir</translation>
    </message>
    <message>
        <source>Captions: %1</source>
        <translation>Subtítulos: %1</translation>
    </message>
    <message>
        <source>Captions on (none in this video)</source>
        <translation>Subtítulos activados (ninguno en este vídeo)</translation>
    </message>
    <message>
        <source>Captions off</source>
        <translation>Subtítulos desactivados</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Sonido: %1</translation>
    </message>
    <message>
        <source>No captions in this video</source>
        <translation>No hay subtítulos en este vídeo</translation>
    </message>
    <message>
        <source>No other sound track in this video</source>
        <translation>No hay otra pista de audio en este vídeo</translation>
    </message>
    <message>
        <source>Volume %1%</source>
        <translation>Volumen %1 %</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>✓ watched</source>
        <translation>✓ visto</translation>
    </message>
    <message>
        <source>◑ part-watched</source>
        <translation>◑ visto en parte</translation>
    </message>
    <message>
        <source>○ not started</source>
        <translation>○ sin empezar</translation>
    </message>
</context>
<context>
    <name>StartPlan</name>
    <message>
        <source>tovi: unknown option %1 ignored (see tovi --help)</source>
        <translation>tovi: opción desconocida %1 ignorada (véase tovi --help)</translation>
    </message>
    <message>
        <source>This link cannot be opened: %1</source>
        <translation>No se puede abrir este enlace: %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Open files...</source>
        <translation>Abrir archivos…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy link to this moment</source>
        <translation>Copiar enlace a este momento</translation>
    </message>
    <message>
        <source>Go to time...</source>
        <translation>Ir a un momento…</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Enlace copiado: %1</translation>
    </message>
    <message>
        <source>Go to the time (75, 1:15 or 0:01:15):</source>
        <translation>Ir al momento (75, 1:15 o 0:01:15):</translation>
    </message>
    <message>
        <source>%1 is past the end (%2). Go to the time:</source>
        <translation>%1 está después del final (%2). Ir al momento:</translation>
    </message>
    <message>
        <source>No frame to copy</source>
        <translation>No hay fotograma que copiar</translation>
    </message>
    <message>
        <source>Frame copied (%1×%2)</source>
        <translation>Fotograma copiado (%1×%2)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capítulo anterior</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Capítulo siguiente</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A-B loop: clear</source>
        <translation>Bucle A-B: quitar</translation>
    </message>
    <message>
        <source>A-B loop: mark</source>
        <translation>Bucle A-B: marcar</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Copy frame</source>
        <translation>Copiar fotograma</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Mayús+C</translation>
    </message>
    <message>
        <source>Forget this file</source>
        <translation>Olvidar este archivo</translation>
    </message>
    <message>
        <source>Forget this course</source>
        <translation>Olvidar este curso</translation>
    </message>
    <message>
        <source>The skin lacks pictures, so these parts of the panel are empty:
</source>
        <translation>Al tema le faltan imágenes, así que estas partes del panel están vacías:
</translation>
    </message>
    <message>
        <source>File not found : </source>
        <translation>Archivo no encontrado: </translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Buscar en la transcripción</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Vídeo siguiente</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Vídeo anterior</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Video list</source>
        <translation>Lista de vídeos</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Player menu</source>
        <translation>Menú del reproductor</translation>
    </message>
</context>
<context>
    <name>TTranscriptPanel</name>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Buscar en la transcripción</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Each line with its time; Enter goes there</source>
        <translation>Cada línea con su momento; Intro va allí</translation>
    </message>
    <message>
        <source>Reading the transcript…</source>
        <translation>Leyendo la transcripción…</translation>
    </message>
    <message>
        <source>No transcript for this video</source>
        <translation>No hay transcripción para este vídeo</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Write the time as seconds (75), minutes:seconds (1:15) or hours:minutes:seconds (0:01:15).</source>
        <translation>Escriba el momento en segundos (75), minutos:segundos (1:15) u horas:minutos:segundos (0:01:15).</translation>
    </message>
</context>
<context>
    <name>VideoFileDialog</name>
    <message>
        <source>Videos and sound files (%1)</source>
        <translation>Vídeos y archivos de sonido (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Vídeos (%1)</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Archivos de sonido (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Videos</source>
        <translation>Abrir vídeos</translation>
    </message>
</context>
</TS>

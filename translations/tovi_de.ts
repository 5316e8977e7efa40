<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>Operation aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>does not begin with WEBVTT</source>
        <translation>beginnt nicht mit WEBVTT</translation>
    </message>
    <message>
        <source>line %1 is no timing of a caption (%2)</source>
        <translation>Zeile %1 ist keine Zeitangabe eines Untertitels (%2)</translation>
    </message>
    <message>
        <source>holds no timed caption</source>
        <translation>enthält keinen Untertitel mit Zeitangabe</translation>
    </message>
    <message>
        <source>has no [Script Info] section</source>
        <translation>hat keinen Abschnitt [Script Info]</translation>
    </message>
    <message>
        <source>has no [Events] section with its Format line</source>
        <translation>hat keinen Abschnitt [Events] mit seiner Format-Zeile</translation>
    </message>
    <message>
        <source>is too large for a caption file</source>
        <translation>ist zu groß für eine Untertiteldatei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is UTF-16; save it as UTF-8</source>
        <translation>ist in UTF-16; als UTF-8 speichern</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Chapter %1</source>
        <translation>Kapitel %1</translation>
    </message>
</context>
<context>
    <name>ClipWindow</name>
    <message>
        <source>cannot play from %1 s: a clip starts at 0 s or later</source>
        <translation>kann nicht ab %1 s abspielen: ein Ausschnitt beginnt bei 0 s oder später</translation>
    </message>
    <message>
        <source>cannot play to %1 s: a clip ends after 0 s</source>
        <translation>kann nicht bis %1 s abspielen: ein Ausschnitt endet nach 0 s</translation>
    </message>
    <message>
        <source>cannot play from %1 s to %2 s: the clip is empty</source>
        <translation>kann nicht von %1 s bis %2 s abspielen: der Ausschnitt ist leer</translation>
    </message>
    <message>
        <source>cannot play from %1 s to %2 s: the clip ends before it starts</source>
        <translation>kann nicht von %1 s bis %2 s abspielen: der Ausschnitt endet, bevor er beginnt</translation>
    </message>
</context>
<context>
    <name>DeepLink</name>
    <message>
        <source>the link names no video; it must read tovi:video/&lt;ID&gt;</source>
        <translation>der Link nennt kein Video; er muss tovi:video/&lt;ID&gt; lauten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a package</source>
        <translation>„%1“ ist nicht der Name eines Pakets</translation>
    </message>
    <message>
        <source>the video&apos;s name in the link is not written correctly</source>
        <translation>der Name des Videos im Link ist nicht richtig geschrieben</translation>
    </message>
    <message>
        <source>the link names no video, or one with a name longer than %1 characters</source>
        <translation>der Link nennt kein Video oder eines mit einem Namen länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the link gives %1 more than once</source>
        <translation>der Link gibt %1 mehr als einmal an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the link is not a number of seconds</source>
        <translation>„%1“ im Link ist keine Anzahl von Sekunden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the link must be autoplay=1 or autoplay=0</source>
        <translation>„%1“ im Link muss autoplay=1 oder autoplay=0 lauten</translation>
    </message>
    <message>
        <source>a link may ask for start, end and autoplay only, not &quot;%1&quot;</source>
        <translation>ein Link darf nur start, end und autoplay angeben, nicht „%1“</translation>
    </message>
    <message>
        <source>the link&apos;s clip ends before it starts</source>
        <translation>der Ausschnitt des Links endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>the link is longer than %1 characters</source>
        <translation>der Link ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>it is not a tovi: link</source>
        <translation>es ist kein tovi:-Link</translation>
    </message>
    <message>
        <source>a link may not hold a &quot;#&quot; part</source>
        <translation>ein Link darf keinen „#“-Teil enthalten</translation>
    </message>
    <message>
        <source>no package called &quot;%1&quot; is installed</source>
        <translation>es ist kein Paket namens „%1“ installiert</translation>
    </message>
    <message>
        <source>the package has no video called &quot;%1&quot;</source>
        <translation>das Paket hat kein Video namens „%1“</translation>
    </message>
</context>
<context>
    <name>DesktopWiring</name>
    <message>
        <source>this player plays files, not a package</source>
        <translation>dieser Player spielt Dateien, kein Paket</translation>
    </message>
    <message>
        <source>the link is for another package</source>
        <translation>der Link ist für ein anderes Paket</translation>
    </message>
    <message>
        <source>This link cannot be opened: %1</source>
        <translation>Dieser Link kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>HResultCheck</name>
    <message>
        <source>Unspecified error</source>
        <translation>Nicht näher bezeichneter Fehler</translation>
    </message>
    <message>
        <source>
Press [Y]es to terminate, [N]o to continue and [C]ancel to Debug</source>
        <translation>
[J]a zum Beenden, [N]ein zum Fortfahren, [A]bbrechen zum Debuggen</translation>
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
        <translation>Aufruf: %1 [OPTION]... [WORT]... [DATEI]...
Spielt die Videos eines Lernpakets: des Ordners mit Data/ neben dem Programm,
sonst des Ordners, den --package oder TOVI_PACKAGE nennt, sonst der
installierten Demo. Mit Dateien spielt es stattdessen diese nacheinander, wie
jeder Videoplayer: ohne Startbild, Titel oder Liste eines Pakets; nach der
letzten hält es an. Eine Datei, die sich nicht abspielen lässt, wird in einem
Fenster und auf der Standardfehlerausgabe gemeldet, und die nächste folgt.
Dateien im Ordner Video/ des Pakets spielen wie mit videofile=.</translation>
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
        <translation>Wörter:
  video=ID           nur das Video ID des Katalogs spielen
  videofile=PFAD     nur die Datei unter PFAD spielen
  starttime=SEKUNDEN das Video dort beginnen
  endtime=SEKUNDEN   das Video dort anhalten
  autoplay           sofort abspielen
  DATEI              ein Dateipfad oder eine file:-URL spielt sofort; eine
                     vorhandene Datei ist diese Datei, auch wenn ihr Name wie
                     ein Wort oder eine URL aussieht</translation>
    </message>
    <message>
        <source>Options:
  --package=DIR      play the package in DIR
  --no-remember      read and write no memory of what was watched
  --check [DIR]      check the package in DIR (or the one that would play)
                     and list every problem; exit 1 when there is one
  --help             show this help and exit
  --version          show the version and exit</source>
        <translation>Optionen:
  --package=ORDNER   das Paket in ORDNER spielen
  --no-remember      nichts darüber lesen oder speichern, was angesehen wurde
  --check [ORDNER]   das Paket in ORDNER (oder das, das spielen würde) prüfen
                     und jedes Problem auflisten; Rückgabewert 1, wenn es
                     eines gibt
  --help             diese Hilfe zeigen und beenden
  --version          die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Files dropped on the window play as given on the command line.</source>
        <translation>Auf das Fenster gezogene Dateien spielen wie auf der Befehlszeile angegeben.</translation>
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
        <translation>Tasten:
  Leertaste          Wiedergabe und Pause
  Links, Rechts      voriges und nächstes Video
  Esc                Vollbild verlassen
  F, F11             Vollbild ein und aus
  M                  stumm schalten
  Auf, Ab            Lautstärke um 5 erhöhen und senken
  Pos1               zurück zum Anfang
  J, L               10 s zurück und vor
  ., ,               ein Bild vor und zurück, in der Pause
  [, ], Rücktaste    langsamer, schneller, normale Geschwindigkeit
  C                  Untertitel ein und aus
  V, B               nächste Untertitelspur, nächste Tonspur
  Bild auf, Bild ab  voriges und nächstes Kapitel
  A                  Anfang der Schleife setzen, ihr Ende, sie aufheben
  Strg+G             zu einer Zeit springen (75, 1:15 oder 0:01:15)
  S                  das Bild in die Zwischenablage kopieren
  Strg+Umschalt+C    einen tovi:-Link zu dieser Stelle kopieren
  T                  das Transkript neben dem Video zeigen und verbergen
  Strg+F             im Transkript suchen (Eingabe: weiter, Esc: fertig)
  Strg+O             Dateien öffnen
  Strg+Q, Strg+W     schließen
  Rechtsklick        das Menü auf dem Video</translation>
    </message>
    <message>
        <source>Memory: for the user&apos;s own files, and for a package whose settings say
Remember=1, the player keeps where each video was left, whether it was
watched, and the course&apos;s speed and captions in
$XDG_STATE_HOME/tovi/memory.json (~/.local/state/tovi/ by default), and
opens a video again where it was left.
</source>
        <translation>Gedächtnis: Für eigene Dateien und für ein Paket, dessen Einstellungen
Remember=1 sagen, merkt sich der Player, wo jedes Video verlassen wurde, ob es
angesehen wurde, sowie Geschwindigkeit und Untertitel des Kurses, in
$XDG_STATE_HOME/tovi/memory.json (standardmäßig ~/.local/state/tovi/), und
öffnet ein Video wieder dort, wo es verlassen wurde.
</translation>
    </message>
</context>
<context>
    <name>MemoryStore</name>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>not a memory file</source>
        <translation>keine Gedächtnisdatei</translation>
    </message>
    <message>
        <source>the memory in %1 cannot be read (%2); playing without it, and writing it afresh</source>
        <translation>das Gedächtnis in %1 kann nicht gelesen werden (%2); es wird ohne gespielt und neu geschrieben</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>ihre Sperre kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the memory in %1 cannot be written (%2); playing on without saving it</source>
        <translation>das Gedächtnis in %1 kann nicht geschrieben werden (%2); es wird ohne Speichern weitergespielt</translation>
    </message>
</context>
<context>
    <name>MpvFileProbe</name>
    <message>
        <source>the video engine refused to open it</source>
        <translation>die Video-Engine hat das Öffnen verweigert</translation>
    </message>
    <message>
        <source>the video engine cannot open it (%1)</source>
        <translation>die Video-Engine kann sie nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>the video engine cannot open it</source>
        <translation>die Video-Engine kann sie nicht öffnen</translation>
    </message>
    <message>
        <source>it holds no video the engine can decode</source>
        <translation>sie enthält kein Video, das die Engine dekodieren kann</translation>
    </message>
    <message>
        <source>the video engine did not finish opening it in %1 seconds</source>
        <translation>die Video-Engine hat sie nicht innerhalb von %1 Sekunden geöffnet</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>libmpv could not create its player (numeric locale &quot;%1&quot;)</source>
        <translation>libmpv konnte seinen Player nicht anlegen (numerische Locale „%1“)</translation>
    </message>
    <message>
        <source>libmpv could not start: %1</source>
        <translation>libmpv konnte nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>PackageCheck</name>
    <message>
        <source>Checking the package in %1</source>
        <translation>Prüfe das Paket in %1</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) found.</source>
        <translation>
            <numerusform>%n Problem gefunden.</numerusform>
            <numerusform>%n Probleme gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>found only by ignoring letter case; give the file the name the package writes, or write its name, so that they match</source>
        <translation>nur gefunden, weil Groß- und Kleinschreibung nicht beachtet wurde; geben Sie der Datei den Namen, den das Paket schreibt, oder schreiben Sie ihren Namen so, dass beide übereinstimmen</translation>
    </message>
    <message>
        <source>found only by ignoring letter case (%1 names it); give the file the name the package writes, or write its name, so that they match</source>
        <translation>nur gefunden, weil Groß- und Kleinschreibung nicht beachtet wurde (%1 nennt sie); geben Sie der Datei den Namen, den das Paket schreibt, oder schreiben Sie ihren Namen so, dass beide übereinstimmen</translation>
    </message>
    <message>
        <source>[%1] %2 is given more than once; the player reads only the first, %2=%3; remove the others</source>
        <translation>[%1] %2 steht mehr als einmal da; der Player liest nur den ersten Eintrag, %2=%3; entfernen Sie die anderen</translation>
    </message>
    <message>
        <source>cannot be read as a picture; save it as PNG, JPEG or BMP</source>
        <translation>kann nicht als Bild gelesen werden; speichern Sie es als PNG, JPEG oder BMP</translation>
    </message>
    <message>
        <source>the settings file is missing; create it with a [Video] section that names the videos under Video/</source>
        <translation>die Einstellungsdatei fehlt; legen Sie sie mit einem Abschnitt [Video] an, der die Videos unter Video/ nennt</translation>
    </message>
    <message>
        <source>found only by ignoring letter case; name it %1</source>
        <translation>nur gefunden, weil Groß- und Kleinschreibung nicht beachtet wurde; nennen Sie sie %1</translation>
    </message>
    <message>
        <source>cannot be read (%1); let every user read it</source>
        <translation>kann nicht gelesen werden (%1); geben Sie allen Benutzern Leserechte</translation>
    </message>
    <message>
        <source>is larger than 64 MiB and reads as empty; a settings file is a few kilobytes</source>
        <translation>ist größer als 64 MiB und wird als leer gelesen; eine Einstellungsdatei hat wenige Kilobyte</translation>
    </message>
    <message>
        <source>is in UTF-16 big-endian, which the player cannot read; save it as UTF-8</source>
        <translation>ist in UTF-16 Big-Endian, das der Player nicht lesen kann; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>holds NUL bytes, as UTF-16 without a byte-order mark does; save it as UTF-8</source>
        <translation>enthält NUL-Bytes, wie UTF-16 ohne Byte-Order-Mark; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>0 (no)</source>
        <translation>0 (nein)</translation>
    </message>
    <message>
        <source>write 1 for yes or 0 for no</source>
        <translation>schreiben Sie 1 für ja oder 0 für nein</translation>
    </message>
    <message>
        <source>1 (yes)</source>
        <translation>1 (ja)</translation>
    </message>
    <message>
        <source>write the seconds as a whole number, 0 for no splash</source>
        <translation>schreiben Sie die Sekunden als ganze Zahl, 0 für kein Startbild</translation>
    </message>
    <message>
        <source>1 when the package has caption files</source>
        <translation>1, wenn das Paket Untertiteldateien hat</translation>
    </message>
    <message>
        <source>0 (the player remembers nothing of the course)</source>
        <translation>0 (der Player merkt sich nichts vom Kurs)</translation>
    </message>
    <message>
        <source>[Settings] %1=%2 is not a number, so the player takes %3; %4</source>
        <translation>[Settings] %1=%2 ist keine Zahl, daher nimmt der Player %3; %4</translation>
    </message>
    <message>
        <source>[Settings] WebSite=%1 is no web or mail address, so the web button does nothing; write an address such as https://example.org/</source>
        <translation>[Settings] WebSite=%1 ist keine Web- oder Mailadresse, daher tut der Web-Knopf nichts; schreiben Sie eine Adresse wie https://example.org/</translation>
    </message>
    <message>
        <source>[Video] names no video; list the videos as ID=file, the files under Video/</source>
        <translation>[Video] nennt kein Video; listen Sie die Videos als ID=Datei auf, die Dateien unter Video/</translation>
    </message>
    <message>
        <source>[Video] %1= names no file; write the file&apos;s name under Video/</source>
        <translation>[Video] %1= nennt keine Datei; schreiben Sie den Namen der Datei unter Video/</translation>
    </message>
    <message>
        <source>[Video] %1=%2 is written as a full path, but the player looks for it under Video/; write its name under Video/</source>
        <translation>[Video] %1=%2 ist als vollständiger Pfad geschrieben, aber der Player sucht die Datei unter Video/; schreiben Sie ihren Namen unter Video/</translation>
    </message>
    <message>
        <source>[Video] %1=%2 leaves Video/, so the package plays it only where that file happens to be; put the file under Video/</source>
        <translation>[Video] %1=%2 verlässt Video/, daher spielt das Paket sie nur dort, wo diese Datei zufällig liegt; legen Sie die Datei unter Video/ ab</translation>
    </message>
    <message>
        <source>missing, though [Video] %1 names it; put the file there or correct the entry</source>
        <translation>fehlt, obwohl [Video] %1 sie nennt; legen Sie die Datei dort ab oder korrigieren Sie den Eintrag</translation>
    </message>
    <message>
        <source>[Video] %1</source>
        <translation>[Video] %1</translation>
    </message>
    <message>
        <source>%1; convert it, for example to H.264 video in an MP4 file</source>
        <translation>%1; wandeln Sie sie um, zum Beispiel in H.264-Video in einer MP4-Datei</translation>
    </message>
    <message>
        <source>missing, so %1 is drawn empty (the player says so when it starts, and works on without it); add the picture</source>
        <translation>fehlt, daher bleibt %1 leer (der Player meldet das beim Start und arbeitet ohne das Bild weiter); fügen Sie das Bild hinzu</translation>
    </message>
    <message>
        <source>is %1 pixels high; the panel is %2, and the rest of it shows black</source>
        <translation>ist %1 Pixel hoch; das Bedienfeld ist %2 hoch, der Rest bleibt schwarz</translation>
    </message>
    <message>
        <source>is %1 pixels wide, as wide as the 147-pixel slider, so the knob cannot move; make it narrower</source>
        <translation>ist %1 Pixel breit, so breit wie der 147 Pixel breite Regler, daher kann sich der Knopf nicht bewegen; machen Sie es schmaler</translation>
    </message>
    <message>
        <source>is %1x%2, larger than the %3x%4 of %5, so it is cut; make it that size</source>
        <translation>ist %1x%2, größer als die %3x%4 von %5, daher wird es abgeschnitten; machen Sie es so groß</translation>
    </message>
    <message>
        <source>missing, so no splash shows; add it, or set ShowSplashSec=0</source>
        <translation>fehlt, daher erscheint kein Startbild; fügen Sie es hinzu oder setzen Sie ShowSplashSec=0</translation>
    </message>
    <message>
        <source>missing, so the About window shows nothing; add it, or name another file in AboutFile</source>
        <translation>fehlt, daher zeigt das Info-Fenster nichts; fügen Sie sie hinzu oder nennen Sie in AboutFile eine andere Datei</translation>
    </message>
    <message>
        <source>is larger than 16 MiB, so the About window shows nothing</source>
        <translation>ist größer als 16 MiB, daher zeigt das Info-Fenster nichts</translation>
    </message>
    <message>
        <source>[Settings] %1= is no setting the player reads, so it has no effect; the nearest setting is %2</source>
        <translation>[Settings] %1= ist keine Einstellung, die der Player liest, und bleibt daher wirkungslos; die ähnlichste Einstellung ist %2</translation>
    </message>
    <message>
        <source>[Hints] %1= names no control, so its hint shows nowhere; the nearest control is %2</source>
        <translation>[Hints] %1= nennt kein Bedienelement, daher erscheint der Hinweis nirgends; das ähnlichste Bedienelement ist %2</translation>
    </message>
    <message>
        <source>video engine</source>
        <translation>Video-Engine</translation>
    </message>
    <message>
        <source>%1; no video can be checked or played</source>
        <translation>%1; kein Video kann geprüft oder abgespielt werden</translation>
    </message>
    <message>
        <source>has no decoder for the screen-capture codec (tscc), so screen recordings will not play; install an FFmpeg that has one</source>
        <translation>hat keinen Decoder für den Bildschirmaufnahme-Codec (tscc), daher spielen Bildschirmaufnahmen nicht; installieren Sie ein FFmpeg, das einen hat</translation>
    </message>
    <message>
        <source>[Settings] Speeds= lists %1, which is no speed from %2 to %3, so the player leaves it out; write speeds such as 0.75, 1.5</source>
        <translation>[Settings] Speeds= nennt %1, keine Geschwindigkeit von %2 bis %3, daher lässt der Player sie weg; schreiben Sie Geschwindigkeiten wie 0.75, 1.5</translation>
    </message>
    <message>
        <source>has the name of no video of the catalogue, so it never shows; name it as its video, as lesson.srt or lesson.en.srt for lesson.mp4</source>
        <translation>trägt den Namen keines Videos im Katalog und erscheint daher nie; benennen Sie sie wie ihr Video, etwa lesson.srt oder lesson.en.srt für lesson.mp4</translation>
    </message>
    <message>
        <source>does not read as captions (%1); save it again from the captioning program</source>
        <translation>lässt sich nicht als Untertitel lesen (%1); speichern Sie sie im Untertitelprogramm erneut</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>is not a folder; name the folder that holds Data/ and Video/</source>
        <translation>ist kein Ordner; nennen Sie den Ordner, der Data/ und Video/ enthält</translation>
    </message>
    <message>
        <source>is not a package: it has neither Data/ nor Video/; name the folder that holds them</source>
        <translation>ist kein Paket: er enthält weder Data/ noch Video/; nennen Sie den Ordner, der sie enthält</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>File ID not found: </source>
        <translation>Datei-ID nicht gefunden: </translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>The video engine could not start, so no video can be played: %1</source>
        <translation>Die Video-Engine konnte nicht starten, daher kann kein Video abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>A required video codec is not installed on your computer.</source>
        <translation>Ein benötigter Video-Codec ist auf Ihrem Computer nicht installiert.</translation>
    </message>
    <message>
        <source>Would you like to install this now?</source>
        <translation>Möchten Sie ihn jetzt installieren?</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>sie ist eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that is not there</source>
        <translation>sie ist ein symbolischer Link auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>Sie dürfen sie nicht lesen</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Loop from %1 — A again: its end</source>
        <translation>Schleife ab %1 — A nochmals: ihr Ende</translation>
    </message>
    <message>
        <source>Loop %1–%2 — A again: no loop</source>
        <translation>Schleife %1–%2 — A nochmals: keine Schleife</translation>
    </message>
    <message>
        <source>No loop</source>
        <translation>Keine Schleife</translation>
    </message>
    <message>
        <source>Resumed at %1 — Home: from the start</source>
        <translation>Fortgesetzt bei %1 — Pos1: von vorn</translation>
    </message>
    <message>
        <source>This file is forgotten</source>
        <translation>Diese Datei ist vergessen</translation>
    </message>
    <message>
        <source>This course is forgotten</source>
        <translation>Dieser Kurs ist vergessen</translation>
    </message>
    <message>
        <source>%1 cannot play from %2 s: the video ends before that</source>
        <translation>%1 kann nicht ab %2 s abspielen: das Video endet vorher</translation>
    </message>
    <message>
        <source>it is not a video that Tovi can play</source>
        <translation>das ist kein Video, das Tovi abspielen kann</translation>
    </message>
    <message>
        <source>Captions: %1</source>
        <translation>Untertitel: %1</translation>
    </message>
    <message>
        <source>Captions on (none in this video)</source>
        <translation>Untertitel ein (keine in diesem Video)</translation>
    </message>
    <message>
        <source>Captions off</source>
        <translation>Untertitel aus</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Ton: %1</translation>
    </message>
    <message>
        <source>No captions in this video</source>
        <translation>Keine Untertitel in diesem Video</translation>
    </message>
    <message>
        <source>No other sound track in this video</source>
        <translation>Keine andere Tonspur in diesem Video</translation>
    </message>
    <message>
        <source>Volume %1%</source>
        <translation>Lautstärke %1 %</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>✓ watched</source>
        <translation>✓ angesehen</translation>
    </message>
    <message>
        <source>◑ part-watched</source>
        <translation>◑ teilweise angesehen</translation>
    </message>
    <message>
        <source>○ not started</source>
        <translation>○ nicht begonnen</translation>
    </message>
</context>
<context>
    <name>StartPlan</name>
    <message>
        <source>tovi: unknown option %1 ignored (see tovi --help)</source>
        <translation>tovi: unbekannte Option %1 ignoriert (siehe tovi --help)</translation>
    </message>
    <message>
        <source>This link cannot be opened: %1</source>
        <translation>Dieser Link kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Open files...</source>
        <translation>Dateien öffnen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy link to this moment</source>
        <translation>Link zu dieser Stelle kopieren</translation>
    </message>
    <message>
        <source>Go to time...</source>
        <translation>Zu Zeit springen …</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Link kopiert: %1</translation>
    </message>
    <message>
        <source>Go to the time (75, 1:15 or 0:01:15):</source>
        <translation>Zur Zeit springen (75, 1:15 oder 0:01:15):</translation>
    </message>
    <message>
        <source>%1 is past the end (%2). Go to the time:</source>
        <translation>%1 liegt nach dem Ende (%2). Zur Zeit springen:</translation>
    </message>
    <message>
        <source>No frame to copy</source>
        <translation>Kein Bild zum Kopieren</translation>
    </message>
    <message>
        <source>Frame copied (%1×%2)</source>
        <translation>Bild kopiert (%1×%2)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Voriges Kapitel</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Nächstes Kapitel</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>A-B loop: clear</source>
        <translation>A-B-Schleife: aufheben</translation>
    </message>
    <message>
        <source>A-B loop: mark</source>
        <translation>A-B-Schleife: setzen</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Strg+G</translation>
    </message>
    <message>
        <source>Copy frame</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>Forget this file</source>
        <translation>Diese Datei vergessen</translation>
    </message>
    <message>
        <source>Forget this course</source>
        <translation>Diesen Kurs vergessen</translation>
    </message>
    <message>
        <source>The skin lacks pictures, so these parts of the panel are empty:
</source>
        <translation>Dem Skin fehlen Bilder, daher bleiben diese Teile des Bedienfelds leer:
</translation>
    </message>
    <message>
        <source>File not found : </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Im Transkript suchen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Nächstes Video</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Voriges Video</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Video list</source>
        <translation>Videoliste</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Player menu</source>
        <translation>Player-Menü</translation>
    </message>
</context>
<context>
    <name>TTranscriptPanel</name>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Im Transkript suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Each line with its time; Enter goes there</source>
        <translation>Jede Zeile mit ihrer Zeit; Eingabe springt dorthin</translation>
    </message>
    <message>
        <source>Reading the transcript…</source>
        <translation>Transkript wird gelesen …</translation>
    </message>
    <message>
        <source>No transcript for this video</source>
        <translation>Kein Transkript für dieses Video</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Write the time as seconds (75), minutes:seconds (1:15) or hours:minutes:seconds (0:01:15).</source>
        <translation>Schreiben Sie die Zeit als Sekunden (75), Minuten:Sekunden (1:15) oder Stunden:Minuten:Sekunden (0:01:15).</translation>
    </message>
</context>
<context>
    <name>VideoFileDialog</name>
    <message>
        <source>Videos and sound files (%1)</source>
        <translation>Videos und Tondateien (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videos (%1)</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Tondateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Videos</source>
        <translation>Videos öffnen</translation>
    </message>
</context>
</TS>

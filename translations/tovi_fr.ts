<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Operation aborted</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>does not begin with WEBVTT</source>
        <translation>ne commence pas par WEBVTT</translation>
    </message>
    <message>
        <source>line %1 is no timing of a caption (%2)</source>
        <translation>la ligne %1 n’est pas le minutage d’un sous-titre (%2)</translation>
    </message>
    <message>
        <source>holds no timed caption</source>
        <translation>ne contient aucun sous-titre minuté</translation>
    </message>
    <message>
        <source>has no [Script Info] section</source>
        <translation>n’a pas de section [Script Info]</translation>
    </message>
    <message>
        <source>has no [Events] section with its Format line</source>
        <translation>n’a pas de section [Events] avec sa ligne Format</translation>
    </message>
    <message>
        <source>is too large for a caption file</source>
        <translation>est trop volumineux pour un fichier de sous-titres</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is UTF-16; save it as UTF-8</source>
        <translation>est en UTF-16 ; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Chapter %1</source>
        <translation>Chapitre %1</translation>
    </message>
</context>
<context>
    <name>ClipWindow</name>
    <message>
        <source>cannot play from %1 s: a clip starts at 0 s or later</source>
        <translation>impossible de lire à partir de %1 s : un extrait commence à 0 s ou plus tard</translation>
    </message>
    <message>
        <source>cannot play to %1 s: a clip ends after 0 s</source>
        <translation>impossible de lire jusqu’à %1 s : un extrait se termine après 0 s</translation>
    </message>
    <message>
        <source>cannot play from %1 s to %2 s: the clip is empty</source>
        <translation>impossible de lire de %1 s à %2 s : l’extrait est vide</translation>
    </message>
    <message>
        <source>cannot play from %1 s to %2 s: the clip ends before it starts</source>
        <translation>impossible de lire de %1 s à %2 s : l’extrait se termine avant de commencer</translation>
    </message>
</context>
<context>
    <name>DeepLink</name>
    <message>
        <source>the link names no video; it must read tovi:video/&lt;ID&gt;</source>
        <translation>le lien ne désigne aucune vidéo ; il doit être de la forme tovi:video/&lt;ID&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a package</source>
        <translation>« %1 » n’est pas le nom d’un paquet</translation>
    </message>
    <message>
        <source>the video&apos;s name in the link is not written correctly</source>
        <translation>le nom de la vidéo dans le lien est mal écrit</translation>
    </message>
    <message>
        <source>the link names no video, or one with a name longer than %1 characters</source>
        <translation>le lien ne désigne aucune vidéo, ou une vidéo dont le nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the link gives %1 more than once</source>
        <translation>le lien donne %1 plus d’une fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the link is not a number of seconds</source>
        <translation>« %1 » dans le lien n’est pas un nombre de secondes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the link must be autoplay=1 or autoplay=0</source>
        <translation>« %1 » dans le lien doit être autoplay=1 ou autoplay=0</translation>
    </message>
    <message>
        <source>a link may ask for start, end and autoplay only, not &quot;%1&quot;</source>
        <translation>un lien ne peut demander que start, end et autoplay, pas « %1 »</translation>
    </message>
    <message>
        <source>the link&apos;s clip ends before it starts</source>
        <translation>l’extrait du lien se termine avant de commencer</translation>
    </message>
    <message>
        <source>the link is longer than %1 characters</source>
        <translation>le lien dépasse %1 caractères</translation>
    </message>
    <message>
        <source>it is not a tovi: link</source>
        <translation>ce n’est pas un lien tovi:</translation>
    </message>
    <message>
        <source>a link may not hold a &quot;#&quot; part</source>
        <translation>un lien ne peut pas contenir de partie « # »</translation>
    </message>
    <message>
        <source>no package called &quot;%1&quot; is installed</source>
        <translation>aucun paquet nommé « %1 » n’est installé</translation>
    </message>
    <message>
        <source>the package has no video called &quot;%1&quot;</source>
        <translation>le paquet n’a pas de vidéo nommée « %1 »</translation>
    </message>
</context>
<context>
    <name>DesktopWiring</name>
    <message>
        <source>this player plays files, not a package</source>
        <translation>ce lecteur lit des fichiers, pas un paquet</translation>
    </message>
    <message>
        <source>the link is for another package</source>
        <translation>le lien concerne un autre paquet</translation>
    </message>
    <message>
        <source>This link cannot be opened: %1</source>
        <translation>Impossible d’ouvrir ce lien : %1</translation>
    </message>
</context>
<context>
    <name>HResultCheck</name>
    <message>
        <source>Unspecified error</source>
        <translation>Erreur non spécifiée</translation>
    </message>
    <message>
        <source>
Press [Y]es to terminate, [N]o to continue and [C]ancel to Debug</source>
        <translation>
[O]ui pour quitter, [N]on pour continuer, [A]nnuler pour déboguer</translation>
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
        <translation>Utilisation : %1 [OPTION]... [MOT]... [FICHIER]...
Lit les vidéos d’un paquet de formation : le dossier contenant Data/ à côté du
programme, sinon celui que désigne --package ou TOVI_PACKAGE, sinon la
démonstration installée. Avec des fichiers, lit ceux-ci à la place, l’un après
l’autre, comme tout lecteur vidéo : sans écran d’accueil, titre ni liste de
paquet ; il s’arrête après le dernier. Un fichier illisible est signalé dans
une boîte de dialogue et sur la sortie d’erreur, et le suivant est lu. Les
fichiers du dossier Video/ du paquet sont lus comme avec videofile=.</translation>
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
        <translation>Mots :
  video=ID           lire seule la vidéo ID du catalogue
  videofile=CHEMIN   lire seul le fichier situé à CHEMIN
  starttime=SECONDES commencer la vidéo à cet endroit
  endtime=SECONDES   arrêter la vidéo à cet endroit
  autoplay           lancer la lecture aussitôt
  FICHIER            un chemin de fichier ou une URL file: est lu aussitôt ;
                     un fichier existant reste ce fichier, même si son nom
                     ressemble à un mot ou à une URL</translation>
    </message>
    <message>
        <source>Options:
  --package=DIR      play the package in DIR
  --no-remember      read and write no memory of what was watched
  --check [DIR]      check the package in DIR (or the one that would play)
                     and list every problem; exit 1 when there is one
  --help             show this help and exit
  --version          show the version and exit</source>
        <translation>Options :
  --package=DOSSIER  lire le paquet situé dans DOSSIER
  --no-remember      ne rien lire ni enregistrer de ce qui a été regardé
  --check [DOSSIER]  vérifier le paquet de DOSSIER (ou celui qui serait lu)
                     et lister chaque problème ; code de sortie 1 s’il y en a
  --help             afficher cette aide et quitter
  --version          afficher la version et quitter</translation>
    </message>
    <message>
        <source>Files dropped on the window play as given on the command line.</source>
        <translation>Les fichiers déposés sur la fenêtre sont lus comme s’ils étaient donnés sur la ligne de commande.</translation>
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
        <translation>Touches :
  Espace             lecture et pause
  Gauche, Droite     vidéo précédente et suivante
  Échap              quitter le plein écran
  F, F11             activer et désactiver le plein écran
  M                  couper le son
  Haut, Bas          monter et baisser le volume de 5
  Origine            revenir au début
  J, L               reculer et avancer de 10 s
  ., ,               une image en avant et en arrière, en pause
  [, ], Retour arr.  plus lent, plus rapide, vitesse normale
  C                  activer et désactiver les sous-titres
  V, B               piste de sous-titres suivante, piste audio suivante
  Page préc., suiv.  chapitre précédent et suivant
  A                  marquer le début de la boucle, sa fin, l’effacer
  Ctrl+G             aller à un moment (75, 1:15 ou 0:01:15)
  S                  copier l’image dans le presse-papiers
  Ctrl+Maj+C         copier un lien tovi: vers ce moment
  T                  afficher et masquer la transcription à côté de la vidéo
  Ctrl+F             chercher dans la transcription (Entrée : suivant,
                     Échap : terminé)
  Ctrl+O             ouvrir des fichiers
  Ctrl+Q, Ctrl+W     fermer
  clic droit         le menu sur la vidéo</translation>
    </message>
    <message>
        <source>Memory: for the user&apos;s own files, and for a package whose settings say
Remember=1, the player keeps where each video was left, whether it was
watched, and the course&apos;s speed and captions in
$XDG_STATE_HOME/tovi/memory.json (~/.local/state/tovi/ by default), and
opens a video again where it was left.
</source>
        <translation>Mémoire : pour les fichiers de l’utilisateur, et pour un paquet dont les
réglages indiquent Remember=1, le lecteur retient où chaque vidéo a été
quittée, si elle a été regardée, ainsi que la vitesse et les sous-titres du
cours, dans $XDG_STATE_HOME/tovi/memory.json (~/.local/state/tovi/ par
défaut), et rouvre une vidéo là où elle a été quittée.
</translation>
    </message>
</context>
<context>
    <name>MemoryStore</name>
    <message>
        <source>it is too large</source>
        <translation>il est trop volumineux</translation>
    </message>
    <message>
        <source>not a memory file</source>
        <translation>ce n’est pas un fichier de mémoire</translation>
    </message>
    <message>
        <source>the memory in %1 cannot be read (%2); playing without it, and writing it afresh</source>
        <translation>la mémoire dans %1 ne peut pas être lue (%2) ; lecture sans elle, et elle sera réécrite</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>son verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the memory in %1 cannot be written (%2); playing on without saving it</source>
        <translation>la mémoire dans %1 ne peut pas être écrite (%2) ; la lecture continue sans l’enregistrer</translation>
    </message>
</context>
<context>
    <name>MpvFileProbe</name>
    <message>
        <source>the video engine refused to open it</source>
        <translation>le moteur vidéo a refusé de l’ouvrir</translation>
    </message>
    <message>
        <source>the video engine cannot open it (%1)</source>
        <translation>le moteur vidéo ne peut pas l’ouvrir (%1)</translation>
    </message>
    <message>
        <source>the video engine cannot open it</source>
        <translation>le moteur vidéo ne peut pas l’ouvrir</translation>
    </message>
    <message>
        <source>it holds no video the engine can decode</source>
        <translation>il ne contient aucune vidéo que le moteur sache décoder</translation>
    </message>
    <message>
        <source>the video engine did not finish opening it in %1 seconds</source>
        <translation>le moteur vidéo n’a pas fini de l’ouvrir en %1 secondes</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>libmpv could not create its player (numeric locale &quot;%1&quot;)</source>
        <translation>libmpv n’a pas pu créer son lecteur (locale numérique « %1 »)</translation>
    </message>
    <message>
        <source>libmpv could not start: %1</source>
        <translation>libmpv n’a pas pu démarrer : %1</translation>
    </message>
</context>
<context>
    <name>PackageCheck</name>
    <message>
        <source>Checking the package in %1</source>
        <translation>Vérification du paquet dans %1</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) found.</source>
        <translation>
            <numerusform>%n problème trouvé.</numerusform>
            <numerusform>%n problèmes trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>found only by ignoring letter case; give the file the name the package writes, or write its name, so that they match</source>
        <translation>trouvé seulement en ignorant la casse ; donnez au fichier le nom qu’écrit le paquet, ou écrivez son nom, pour qu’ils correspondent</translation>
    </message>
    <message>
        <source>found only by ignoring letter case (%1 names it); give the file the name the package writes, or write its name, so that they match</source>
        <translation>trouvé seulement en ignorant la casse (%1 le désigne) ; donnez au fichier le nom qu’écrit le paquet, ou écrivez son nom, pour qu’ils correspondent</translation>
    </message>
    <message>
        <source>[%1] %2 is given more than once; the player reads only the first, %2=%3; remove the others</source>
        <translation>[%1] %2 est donné plus d’une fois ; le lecteur ne lit que le premier, %2=%3 ; supprimez les autres</translation>
    </message>
    <message>
        <source>cannot be read as a picture; save it as PNG, JPEG or BMP</source>
        <translation>ne peut pas être lu comme une image ; enregistrez-le en PNG, JPEG ou BMP</translation>
    </message>
    <message>
        <source>the settings file is missing; create it with a [Video] section that names the videos under Video/</source>
        <translation>le fichier de réglages manque ; créez-le avec une section [Video] qui nomme les vidéos sous Video/</translation>
    </message>
    <message>
        <source>found only by ignoring letter case; name it %1</source>
        <translation>trouvé seulement en ignorant la casse ; nommez-le %1</translation>
    </message>
    <message>
        <source>cannot be read (%1); let every user read it</source>
        <translation>ne peut pas être lu (%1) ; autorisez tous les utilisateurs à le lire</translation>
    </message>
    <message>
        <source>is larger than 64 MiB and reads as empty; a settings file is a few kilobytes</source>
        <translation>dépasse 64 Mio et se lit comme vide ; un fichier de réglages fait quelques kilo-octets</translation>
    </message>
    <message>
        <source>is in UTF-16 big-endian, which the player cannot read; save it as UTF-8</source>
        <translation>est en UTF-16 gros-boutiste, que le lecteur ne sait pas lire ; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>holds NUL bytes, as UTF-16 without a byte-order mark does; save it as UTF-8</source>
        <translation>contient des octets NUL, comme l’UTF-16 sans indicateur d’ordre des octets ; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>0 (no)</source>
        <translation>0 (non)</translation>
    </message>
    <message>
        <source>write 1 for yes or 0 for no</source>
        <translation>écrivez 1 pour oui ou 0 pour non</translation>
    </message>
    <message>
        <source>1 (yes)</source>
        <translation>1 (oui)</translation>
    </message>
    <message>
        <source>write the seconds as a whole number, 0 for no splash</source>
        <translation>écrivez les secondes en nombre entier, 0 pour aucun écran d’accueil</translation>
    </message>
    <message>
        <source>1 when the package has caption files</source>
        <translation>1 si le paquet a des fichiers de sous-titres</translation>
    </message>
    <message>
        <source>0 (the player remembers nothing of the course)</source>
        <translation>0 (le lecteur ne retient rien du cours)</translation>
    </message>
    <message>
        <source>[Settings] %1=%2 is not a number, so the player takes %3; %4</source>
        <translation>[Settings] %1=%2 n’est pas un nombre, le lecteur prend donc %3 ; %4</translation>
    </message>
    <message>
        <source>[Settings] WebSite=%1 is no web or mail address, so the web button does nothing; write an address such as https://example.org/</source>
        <translation>[Settings] WebSite=%1 n’est pas une adresse web ou e-mail, le bouton web ne fait donc rien ; écrivez une adresse comme https://example.org/</translation>
    </message>
    <message>
        <source>[Video] names no video; list the videos as ID=file, the files under Video/</source>
        <translation>[Video] ne nomme aucune vidéo ; listez les vidéos sous la forme ID=fichier, les fichiers sous Video/</translation>
    </message>
    <message>
        <source>[Video] %1= names no file; write the file&apos;s name under Video/</source>
        <translation>[Video] %1= ne nomme aucun fichier ; écrivez le nom du fichier sous Video/</translation>
    </message>
    <message>
        <source>[Video] %1=%2 is written as a full path, but the player looks for it under Video/; write its name under Video/</source>
        <translation>[Video] %1=%2 est écrit comme un chemin complet, mais le lecteur le cherche sous Video/ ; écrivez son nom sous Video/</translation>
    </message>
    <message>
        <source>[Video] %1=%2 leaves Video/, so the package plays it only where that file happens to be; put the file under Video/</source>
        <translation>[Video] %1=%2 sort de Video/, le paquet ne le lit donc que là où ce fichier se trouve par hasard ; placez le fichier sous Video/</translation>
    </message>
    <message>
        <source>missing, though [Video] %1 names it; put the file there or correct the entry</source>
        <translation>manquant, bien que [Video] %1 le nomme ; placez-y le fichier ou corrigez l’entrée</translation>
    </message>
    <message>
        <source>[Video] %1</source>
        <translation>[Video] %1</translation>
    </message>
    <message>
        <source>%1; convert it, for example to H.264 video in an MP4 file</source>
        <translation>%1 ; convertissez-le, par exemple en vidéo H.264 dans un fichier MP4</translation>
    </message>
    <message>
        <source>missing, so %1 is drawn empty (the player says so when it starts, and works on without it); add the picture</source>
        <translation>manquant, %1 est donc dessiné vide (le lecteur le signale au démarrage et continue sans) ; ajoutez l’image</translation>
    </message>
    <message>
        <source>is %1 pixels high; the panel is %2, and the rest of it shows black</source>
        <translation>fait %1 pixels de haut ; le panneau en fait %2, et le reste apparaît en noir</translation>
    </message>
    <message>
        <source>is %1 pixels wide, as wide as the 147-pixel slider, so the knob cannot move; make it narrower</source>
        <translation>fait %1 pixels de large, autant que le curseur de 147 pixels, le bouton ne peut donc pas bouger ; rendez-le plus étroit</translation>
    </message>
    <message>
        <source>is %1x%2, larger than the %3x%4 of %5, so it is cut; make it that size</source>
        <translation>fait %1x%2, plus que les %3x%4 de %5, il est donc coupé ; donnez-lui cette taille</translation>
    </message>
    <message>
        <source>missing, so no splash shows; add it, or set ShowSplashSec=0</source>
        <translation>manquant, aucun écran d’accueil ne s’affiche donc ; ajoutez-le, ou réglez ShowSplashSec=0</translation>
    </message>
    <message>
        <source>missing, so the About window shows nothing; add it, or name another file in AboutFile</source>
        <translation>manquant, la fenêtre À propos n’affiche donc rien ; ajoutez-le, ou nommez un autre fichier dans AboutFile</translation>
    </message>
    <message>
        <source>is larger than 16 MiB, so the About window shows nothing</source>
        <translation>dépasse 16 Mio, la fenêtre À propos n’affiche donc rien</translation>
    </message>
    <message>
        <source>[Settings] %1= is no setting the player reads, so it has no effect; the nearest setting is %2</source>
        <translation>[Settings] %1= n’est pas un réglage que lit le lecteur, il est donc sans effet ; le réglage le plus proche est %2</translation>
    </message>
    <message>
        <source>[Hints] %1= names no control, so its hint shows nowhere; the nearest control is %2</source>
        <translation>[Hints] %1= ne nomme aucune commande, son info-bulle n’apparaît donc nulle part ; la commande la plus proche est %2</translation>
    </message>
    <message>
        <source>video engine</source>
        <translation>moteur vidéo</translation>
    </message>
    <message>
        <source>%1; no video can be checked or played</source>
        <translation>%1 ; aucune vidéo ne peut être vérifiée ni lue</translation>
    </message>
    <message>
        <source>has no decoder for the screen-capture codec (tscc), so screen recordings will not play; install an FFmpeg that has one</source>
        <translation>n’a pas de décodeur pour le codec de capture d’écran (tscc), les enregistrements d’écran ne seront donc pas lus ; installez un FFmpeg qui en a un</translation>
    </message>
    <message>
        <source>[Settings] Speeds= lists %1, which is no speed from %2 to %3, so the player leaves it out; write speeds such as 0.75, 1.5</source>
        <translation>[Settings] Speeds= indique %1, qui n’est pas une vitesse de %2 à %3, le lecteur l’ignore donc ; écrivez des vitesses comme 0.75, 1.5</translation>
    </message>
    <message>
        <source>has the name of no video of the catalogue, so it never shows; name it as its video, as lesson.srt or lesson.en.srt for lesson.mp4</source>
        <translation>porte le nom d’aucune vidéo du catalogue et n’apparaît donc jamais ; nommez-le comme sa vidéo, par exemple lesson.srt ou lesson.en.srt pour lesson.mp4</translation>
    </message>
    <message>
        <source>does not read as captions (%1); save it again from the captioning program</source>
        <translation>ne se lit pas comme des sous-titres (%1) ; enregistrez-le à nouveau depuis le logiciel de sous-titrage</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>ce dossier n’existe pas</translation>
    </message>
    <message>
        <source>is not a folder; name the folder that holds Data/ and Video/</source>
        <translation>n’est pas un dossier ; indiquez le dossier qui contient Data/ et Video/</translation>
    </message>
    <message>
        <source>is not a package: it has neither Data/ nor Video/; name the folder that holds them</source>
        <translation>n’est pas un paquet : il ne contient ni Data/ ni Video/ ; indiquez le dossier qui les contient</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>File ID not found: </source>
        <translation>ID de fichier introuvable : </translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>The video engine could not start, so no video can be played: %1</source>
        <translation>Le moteur vidéo n’a pas pu démarrer, aucune vidéo ne peut donc être lue : %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>A required video codec is not installed on your computer.</source>
        <translation>Un codec vidéo nécessaire n’est pas installé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Would you like to install this now?</source>
        <translation>Voulez-vous l’installer maintenant ?</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>c’est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that is not there</source>
        <translation>c’est un lien symbolique vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>vous n’avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Loop from %1 — A again: its end</source>
        <translation>Boucle depuis %1 — A de nouveau : sa fin</translation>
    </message>
    <message>
        <source>Loop %1–%2 — A again: no loop</source>
        <translation>Boucle %1–%2 — A de nouveau : pas de boucle</translation>
    </message>
    <message>
        <source>No loop</source>
        <translation>Pas de boucle</translation>
    </message>
    <message>
        <source>Resumed at %1 — Home: from the start</source>
        <translation>Reprise à %1 — Origine : depuis le début</translation>
    </message>
    <message>
        <source>This file is forgotten</source>
        <translation>Ce fichier est oublié</translation>
    </message>
    <message>
        <source>This course is forgotten</source>
        <translation>Ce cours est oublié</translation>
    </message>
    <message>
        <source>%1 cannot play from %2 s: the video ends before that</source>
        <translation>%1 ne peut pas être lu à partir de %2 s : la vidéo se termine avant</translation>
    </message>
    <message>
        <source>it is not a video that Tovi can play</source>
        <translation>ce n’est pas une vidéo que Tovi sait lire</translation>
    </message>
    <message>
        <source>Captions: %1</source>
        <translation>Sous-titres : %1</translation>
    </message>
    <message>
        <source>Captions on (none in this video)</source>
        <translation>Sous-titres activés (aucun dans cette vidéo)</translation>
    </message>
    <message>
        <source>Captions off</source>
        <translation>Sous-titres désactivés</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Son : %1</translation>
    </message>
    <message>
        <source>No captions in this video</source>
        <translation>Aucun sous-titre dans cette vidéo</translation>
    </message>
    <message>
        <source>No other sound track in this video</source>
        <translation>Aucune autre piste audio dans cette vidéo</translation>
    </message>
    <message>
        <source>Volume %1%</source>
        <translation>Volume %1 %</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>✓ watched</source>
        <translation>✓ regardée</translation>
    </message>
    <message>
        <source>◑ part-watched</source>
        <translation>◑ en partie regardée</translation>
    </message>
    <message>
        <source>○ not started</source>
        <translation>○ pas commencée</translation>
    </message>
</context>
<context>
    <name>StartPlan</name>
    <message>
        <source>tovi: unknown option %1 ignored (see tovi --help)</source>
        <translation>tovi : option inconnue %1 ignorée (voir tovi --help)</translation>
    </message>
    <message>
        <source>This link cannot be opened: %1</source>
        <translation>Impossible d’ouvrir ce lien : %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Ouvrir des fichiers…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy link to this moment</source>
        <translation>Copier le lien vers ce moment</translation>
    </message>
    <message>
        <source>Go to time...</source>
        <translation>Aller à un moment…</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Lien copié : %1</translation>
    </message>
    <message>
        <source>Go to the time (75, 1:15 or 0:01:15):</source>
        <translation>Aller au moment (75, 1:15 ou 0:01:15) :</translation>
    </message>
    <message>
        <source>%1 is past the end (%2). Go to the time:</source>
        <translation>%1 est après la fin (%2). Aller au moment :</translation>
    </message>
    <message>
        <source>No frame to copy</source>
        <translation>Aucune image à copier</translation>
    </message>
    <message>
        <source>Frame copied (%1×%2)</source>
        <translation>Image copiée (%1×%2)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Chapitre précédent</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Chapitre suivant</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>A-B loop: clear</source>
        <translation>Boucle A-B : effacer</translation>
    </message>
    <message>
        <source>A-B loop: mark</source>
        <translation>Boucle A-B : marquer</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Copy frame</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Maj+C</translation>
    </message>
    <message>
        <source>Forget this file</source>
        <translation>Oublier ce fichier</translation>
    </message>
    <message>
        <source>Forget this course</source>
        <translation>Oublier ce cours</translation>
    </message>
    <message>
        <source>The skin lacks pictures, so these parts of the panel are empty:
</source>
        <translation>Il manque des images au thème, ces parties du panneau sont donc vides :
</translation>
    </message>
    <message>
        <source>File not found : </source>
        <translation>Fichier introuvable : </translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Chercher dans la transcription</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Vidéo suivante</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Vidéo précédente</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Video list</source>
        <translation>Liste des vidéos</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Player menu</source>
        <translation>Menu du lecteur</translation>
    </message>
</context>
<context>
    <name>TTranscriptPanel</name>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Chercher dans la transcription</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Each line with its time; Enter goes there</source>
        <translation>Chaque ligne avec son moment ; Entrée y va</translation>
    </message>
    <message>
        <source>Reading the transcript…</source>
        <translation>Lecture de la transcription…</translation>
    </message>
    <message>
        <source>No transcript for this video</source>
        <translation>Aucune transcription pour cette vidéo</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Write the time as seconds (75), minutes:seconds (1:15) or hours:minutes:seconds (0:01:15).</source>
        <translation>Écrivez le moment en secondes (75), minutes:secondes (1:15) ou heures:minutes:secondes (0:01:15).</translation>
    </message>
</context>
<context>
    <name>VideoFileDialog</name>
    <message>
        <source>Videos and sound files (%1)</source>
        <translation>Vidéos et fichiers audio (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Vidéos (%1)</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Fichiers audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Videos</source>
        <translation>Ouvrir des vidéos</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Stop installing?</source>
        <translation>Arrêter l’installation&#xa0;?</translation>
    </message>
    <message>
        <source>The game isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <translation>L’installation n’est pas encore terminée. Si vous quittez maintenant, rouvrez le programme d’installation plus tard&#xa0;: il reprendra là où il s’est arrêté.</translation>
    </message>
    <message>
        <source>Keep Installing</source>
        <translation>Continuer l’installation</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drag Galvorin3.app here</source>
        <translation>Faites glisser Galvorin3.app ici</translation>
    </message>
    <message>
        <source>or Choose…</source>
        <translation>ou choisir…</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation>Galvorin Everline se trouve dans votre dossier Applications, sous le nom %1. Ouvrez-le depuis ce dossier ou depuis Launchpad quand vous voulez.</translation>
    </message>
    <message>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation>Galvorin Everline est prêt. Il se trouve dans %1.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Play Galvorin Everline</source>
        <translation>Jouer à Galvorin Everline</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Bon à savoir</translation>
    </message>
    <message>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation>Réglez la résolution et le plein écran dans le menu graphique du jeu.</translation>
    </message>
    <message>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation>Les manettes fonctionnent&#xa0;: branchez-en une avant ou pendant la partie. Les manettes Xbox vibrent aussi.</translation>
    </message>
    <message>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation>fn+F12 affiche ou masque un indicateur de performances.</translation>
    </message>
    <message>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation>L’app a été créée à partir de votre copie du jeu&#xa0;: elle est réservée à votre usage. Merci de ne pas la partager.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>C’est terminé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation>Dans Steam, faites un clic droit sur Galvorin Everline dans votre bibliothèque, puis choisissez Gérer, puis Parcourir les fichiers locaux. Le dossier qui contient Galvorin3.app s’ouvre. Si le jeu n’est pas encore installé, installez-le d’abord dans Steam sur ce Mac.</translation>
    </message>
    <message>
        <source>Where does Steam put it?</source>
        <translation>Où Steam le range-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>Where&apos;s your game?</source>
        <translation>Où est votre jeu&#xa0;?</translation>
    </message>
    <message>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation>Le programme d’installation cherche Galvorin3.app dans vos bibliothèques Steam. S’il ne l’a pas trouvé, faites glisser le jeu ici, ou le dossier qui le contient.</translation>
    </message>
    <message>
        <source>Checking the game…</source>
        <translation>Vérification du jeu…</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation>Ce n’est pas la version Mac de Galvorin Everline.</translation>
    </message>
    <message>
        <source>This is a different version of the game.</source>
        <translation>C’est une autre version du jeu.</translation>
    </message>
    <message>
        <source>Found it! This is the right version of the game.</source>
        <translation>Trouvé&#xa0;! C’est la bonne version du jeu.</translation>
    </message>
    <message>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation>Il ne contient aucun programme Galvorin3. Choisissez Galvorin3.app, ou le dossier dans lequel Steam l’a installé.</translation>
    </message>
    <message>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation>Le portage ne fonctionne qu’avec la version Steam pour Mac (éditée par Movra). Les copies d’autres boutiques et la version Windows sont des versions différentes. Si Steam propose une mise à jour du jeu, laissez-la se terminer, puis choisissez à nouveau le jeu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this copy of the game.</source>
        <translation>Vous n’avez pas l’autorisation de lire cette copie du jeu.</translation>
    </message>
    <message>
        <source>The Galvorin3 program is inside it, but your account isn&apos;t allowed to read it. In the Finder, select Galvorin3.app and choose File &gt; Get Info. Under Sharing &amp; Permissions, give yourself Read access, then choose Apply to enclosed items from the menu at the bottom. Then choose the game again.</source>
        <translation>Le programme Galvorin3 s’y trouve, mais votre compte n’a pas le droit de le lire. Dans le Finder, sélectionnez Galvorin3.app et choisissez Fichier &gt; Lire les informations. En bas à droite, cliquez sur le cadenas et saisissez votre mot de passe, puis, sous Partage et permissions, réglez votre privilège sur «&#xa0;Lecture et écriture&#xa0;» (ou «&#xa0;Lecture seule&#xa0;») et choisissez «&#xa0;Appliquer aux éléments inclus&#xa0;» dans le menu en bas. Choisissez ensuite à nouveau le jeu.</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>%1 %2</source>
        <comment>colour, then what the symbol shows</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Galvorin Everline logo</source>
        <translation>Logo de Galvorin Everline</translation>
    </message>
    <message>
        <source>check mark</source>
        <translation>coche</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>croix</translation>
    </message>
    <message>
        <source>warning sign</source>
        <translation>panneau d’avertissement</translation>
    </message>
    <message>
        <source>empty circle</source>
        <translation>cercle vide</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nuage</translation>
    </message>
    <message>
        <source>game controller</source>
        <translation>manette de jeu</translation>
    </message>
    <message>
        <source>Wi-Fi signal</source>
        <translation>signal Wi-Fi</translation>
    </message>
    <message>
        <source>internal drive</source>
        <translation>disque interne</translation>
    </message>
    <message>
        <source>power plug</source>
        <translation>prise électrique</translation>
    </message>
    <message>
        <source>thumbs up</source>
        <translation>pouce levé</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>chevron pointing right</source>
        <translation>chevron vers la droite</translation>
    </message>
    <message>
        <source>chevron pointing down</source>
        <translation>chevron vers le bas</translation>
    </message>
    <message>
        <source>play</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>seal with a check mark</source>
        <translation>sceau avec une coche</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>stop mark</source>
        <extracomment>A square in a circle, the mark of a step the user stopped.</extracomment>
        <translation>symbole d’arrêt</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>%1% done</source>
        <translation>%1&#xa0;% effectués</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>The install stopped</source>
        <translation>L’installation s’est arrêtée</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installation…</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The installer couldn&apos;t write its log file; the install goes on without it.</source>
        <translation>Le programme d’installation n’a pas pu écrire son fichier journal&#xa0;; l’installation continue sans lui.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation>Le disque où se trouve ce dossier n’est pas connecté. Connectez-le, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has a colon in it.</source>
        <translation>La compilation ne peut pas se faire dans un dossier dont le chemin contient un deux-points.</translation>
    </message>
    <message>
        <source>There is a file with that name.</source>
        <translation>Il existe déjà un fichier portant ce nom.</translation>
    </message>
    <message>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation>Ce dossier contient déjà d’autres éléments. Choisissez un dossier vide, ou un nouveau dossier.</translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has spaces in it.</source>
        <translation>La compilation ne peut pas se faire dans un dossier dont le chemin contient des espaces.</translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation>Les outils de développement d’Apple sont absents. Revenez à «&#xa0;Configuration requise&#xa0;» et installez-les.</translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed</source>
        <translation>Homebrew n’est pas installé</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Déjà installé</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 sur %n fichier</numerusform>
            <numerusform>%1 sur %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Already converted from this copy of the game</source>
        <translation>Déjà converti à partir de cette copie du jeu</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>Environ une minute</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Télécharger le portage&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Télécharger le reste du portage&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Configurer les outils de compilation&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;install ffmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Installer FFmpeg, pour les vidéos&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Se connecter à votre jeu&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Convertir le jeu&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Compiler le jeu (l’étape la plus longue)&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Créer l’app&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;put it in your applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;Placer l’app dans votre dossier Applications&#xa0;». Cliquez sur «&#xa0;Réessayer&#xa0;». Si l’échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation>Impossible d’accéder à Internet. Vérifiez votre Wi-Fi, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation>Votre Mac n’a plus d’espace de stockage. Libérez de l’espace (environ 4&#xa0;Go), puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation>Les outils de développement d’Apple ne fonctionnent pas. Revenez à «&#xa0;Configuration requise&#xa0;» et réinstallez-les.</translation>
    </message>
    <message>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation>Votre copie du jeu n’est pas la version pour laquelle ce portage a été conçu. Revenez à «&#xa0;Votre jeu&#xa0;» et choisissez la version Steam de Galvorin Everline pour Mac.</translation>
    </message>
    <message>
        <source>Downloading the port: %1%</source>
        <translation>Téléchargement du portage&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Downloading the game engine: %1%</source>
        <translation>Téléchargement du moteur du jeu&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Unpacking the port: %1%</source>
        <translation>Décompression du portage&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Unpacking the game engine: %1%</source>
        <translation>Décompression du moteur du jeu&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation>Ce dossier se trouve dans un autre projet git, le programme d’installation n’y touchera donc pas. Choisissez un dossier vide, ou un nouveau dossier.</translation>
    </message>
    <message>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation>Ce dossier contient les fichiers du portage mais pas leur historique git, le programme d’installation ne peut donc pas les mettre à jour. Choisissez un dossier vide, ou un nouveau dossier.</translation>
    </message>
    <message>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation>L’historique git de ce dossier est illisible, le programme d’installation ne peut donc pas le mettre à jour. Choisissez un dossier vide, ou un nouveau dossier.</translation>
    </message>
    <message>
        <source>Download the rest of the port</source>
        <translation>Télécharger le reste du portage</translation>
    </message>
    <message>
        <source>Download the port</source>
        <translation>Télécharger le portage</translation>
    </message>
    <message>
        <source>Set up the build tools</source>
        <translation>Configurer les outils de compilation</translation>
    </message>
    <message>
        <source>Install FFmpeg, for the videos</source>
        <translation>Installer FFmpeg, pour les vidéos</translation>
    </message>
    <message>
        <source>Connect to your game</source>
        <translation>Se connecter à votre jeu</translation>
    </message>
    <message>
        <source>Convert the game</source>
        <translation>Convertir le jeu</translation>
    </message>
    <message>
        <source>Build the game (the longest step)</source>
        <translation>Compiler le jeu (l’étape la plus longue)</translation>
    </message>
    <message>
        <source>Make the app</source>
        <translation>Créer l’app</translation>
    </message>
    <message>
        <source>Put it in your Applications folder</source>
        <translation>Placer l’app dans votre dossier Applications</translation>
    </message>
    <message>
        <source>Another installer is working in this folder.</source>
        <translation>Un autre programme d’installation travaille déjà dans ce dossier.</translation>
    </message>
    <message>
        <source>Ending what an earlier install left running</source>
        <translation>Arrêt de ce qu’une installation précédente a laissé en cours</translation>
    </message>
    <message>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation>Vous avez arrêté l’installation. Cliquez sur «&#xa0;Réessayer&#xa0;» pour reprendre là où elle s’est arrêtée.</translation>
    </message>
    <message>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation>Choisissez Galvorin3.app, le jeu installé par Steam (ou le dossier qui le contient).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation>Choisissez où placer le code du portage. Un dossier nommé galvorin-everline-recomp y sera créé.</translation>
    </message>
    <message>
        <source>This isn&apos;t a whole path to a folder: it must begin with /. Choose the folder again.</source>
        <translation>Ce n’est pas le chemin complet d’un dossier&#xa0;: il doit commencer par /. Choisissez à nouveau le dossier.</translation>
    </message>
    <message>
        <source>A name in this path is longer than the disk allows. Choose a shorter name.</source>
        <translation>Un nom de ce chemin est plus long que ce que le disque accepte. Choisissez un nom plus court.</translation>
    </message>
    <message>
        <source>This path goes through a link that leads nowhere. Choose another folder.</source>
        <translation>Ce chemin passe par un lien qui ne mène nulle part. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Part of this path is a file, not a folder. Choose another folder.</source>
        <translation>Une partie de ce chemin est un fichier, pas un dossier. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The installer can&apos;t make a folder there. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Le programme d’installation ne peut pas créer de dossier à cet endroit. Choisissez un dossier que vous pouvez modifier, par exemple dans votre dossier de départ.</translation>
    </message>
    <message>
        <source>The older copy of the app couldn&apos;t be moved to the Trash. Move it to the Trash yourself, then click Try Again.</source>
        <translation>L’ancienne copie de l’app n’a pas pu être placée dans la Corbeille. Placez-la vous-même dans la Corbeille, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The game changed while it was being converted; Steam may be updating it. Let Steam finish, then click Try Again.</source>
        <translation>Le jeu a changé pendant sa conversion&#xa0;; Steam est peut-être en train de le mettre à jour. Laissez Steam terminer, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>Apple&apos;s license for the developer tools isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.</source>
        <translation>La licence d&apos;Apple pour les outils de développement n&apos;est pas encore acceptée. Ouvrez Xcode une fois et acceptez-la, ou exécutez «&#xa0;sudo xcodebuild -license accept&#xa0;» dans Terminal, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The app was made, but macOS wouldn&apos;t accept its signature, so it wouldn&apos;t open. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>L&apos;app a été créée, mais macOS refuse sa signature&#xa0;: elle ne s&apos;ouvrirait pas. Cliquez sur «&#xa0;Réessayer&#xa0;». Si l&apos;échec se répète, cliquez sur «&#xa0;Copier les détails&#xa0;» et envoyez-les à la personne qui vous aide, ou publiez-les dans une issue sur la page GitHub du projet.</translation>
    </message>
    <message>
        <source>Homebrew packages installed: %1</source>
        <extracomment>The FFmpeg step&apos;s note: how many packages Homebrew has put in place so far.</extracomment>
        <translation>Paquets Homebrew installés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Downloading Homebrew packages…</source>
        <extracomment>The FFmpeg step&apos;s note while Homebrew downloads what it will install.</extracomment>
        <translation>Téléchargement des paquets Homebrew…</translation>
    </message>
    <message>
        <source>The installer can&apos;t keep other installers out of this folder, because it can&apos;t write beside it or in your Library folder. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Le programme d’installation ne peut pas empêcher d’autres programmes d’installation d’utiliser ce dossier, car il ne peut écrire ni à côté de lui ni dans votre dossier Bibliothèque. Choisissez un dossier que vous pouvez modifier, par exemple un dossier de votre dossier de départ.</translation>
    </message>
    <message>
        <source>The installer won&apos;t use this lock file, because it isn&apos;t a plain file of yours. Delete it, then click Try Again:</source>
        <translation>Le programme d’installation n’utilisera pas ce fichier de verrou, car ce n’est pas un simple fichier à vous. Supprimez-le, puis cliquez sur Réessayer&#xa0;:</translation>
    </message>
    <message>
        <source>The port can&apos;t be found at its address: it may have moved or been made private. Look for news on the project&apos;s GitHub page, or ask whoever is helping you, then click Try Again.</source>
        <translation>Le portage est introuvable à son adresse&#xa0;: il a peut-être été déplacé ou rendu privé. Cherchez des nouvelles sur la page GitHub du projet, ou demandez à la personne qui vous aide, puis cliquez sur Réessayer.</translation>
    </message>
    <message>
        <source>This path has a character that no file name can hold. Choose the folder again.</source>
        <translation>Ce chemin contient un caractère qu’aucun nom de fichier ne peut contenir. Choisissez à nouveau le dossier.</translation>
    </message>
    <message>
        <source>This path is longer than your Mac allows. Choose a folder with a shorter path.</source>
        <translation>Ce chemin est plus long que ce que votre Mac autorise. Choisissez un dossier dont le chemin est plus court.</translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has a tab or a line break in it.</source>
        <translation>La compilation ne peut pas se faire dans un dossier dont le chemin contient une tabulation ou un saut de ligne.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Galvorin Everline for Apple Silicon (rehearsal)</source>
        <translation>Galvorin Everline pour Apple silicon (répétition)</translation>
    </message>
    <message>
        <source>Galvorin Everline for Apple Silicon</source>
        <translation>Galvorin Everline pour Apple silicon</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Put the game in my Applications folder</source>
        <translation>Placer le jeu dans mon dossier Applications</translation>
    </message>
    <message>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation>Pour l’ouvrir depuis Launchpad ou le dossier Applications, comme n’importe quelle app.</translation>
    </message>
    <message>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation>Installer FFmpeg, pour que les vidéos du jeu fonctionnent</translation>
    </message>
    <message>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation>Ajoute FFmpeg avec Homebrew. Sans lui, les vidéos restent noires et muettes.</translation>
    </message>
    <message>
        <source>Convert the game again, even if it was converted before</source>
        <translation>Convertir à nouveau le jeu, même s’il a déjà été converti</translation>
    </message>
    <message>
        <source>Code folder</source>
        <translation>Dossier du code</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation>Cliquez sur Installer pour commencer. Vous pouvez utiliser votre Mac pour autre chose pendant ce temps.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>It can go in %1 instead, whose path has no spaces.</source>
        <translation>Il peut aller dans %1 à la place, dont le chemin ne contient pas d’espaces.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <source>A Mac with an Apple chip</source>
        <translation>Un Mac avec une puce Apple</translation>
    </message>
    <message>
        <source>Yours has one.</source>
        <translation>Le vôtre en a une.</translation>
    </message>
    <message>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation>Désolé&#xa0;: cela ne fonctionne que sur les Mac équipés d’une puce Apple (M1 ou plus récente).</translation>
    </message>
    <message>
        <source>macOS 14 Sonoma or newer</source>
        <translation>macOS 14 Sonoma ou ultérieur</translation>
    </message>
    <message>
        <source>This isn&apos;t macOS.</source>
        <translation>Ce n’est pas macOS.</translation>
    </message>
    <message>
        <source>You have macOS %1.</source>
        <translation>Vous avez macOS %1.</translation>
    </message>
    <message>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation>Vous avez macOS %1. Mettez-le à jour dans Réglages Système, Général, Mise à jour de logiciels.</translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools</source>
        <translation>Outils de développement d’Apple</translation>
    </message>
    <message>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation>Installés. Votre Mac s’en sert pour compiler le jeu.</translation>
    </message>
    <message>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation>Gratuits, fournis par Apple. Votre Mac s’en sert pour compiler le jeu.</translation>
    </message>
    <message>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation>FFmpeg, pour les vidéos du jeu</translation>
    </message>
    <message>
        <source>Installed.</source>
        <translation>Installé.</translation>
    </message>
    <message>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation>Pas encore installé. Le programme d’installation peut l’ajouter avec Homebrew (une option sur une page suivante). Sans lui, le jeu fonctionne, mais ses vidéos restent noires et muettes.</translation>
    </message>
    <message>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation>Non installé. Sans lui, le jeu fonctionne, mais ses vidéos restent noires et muettes. Il est facultatif&#xa0;: pour l’ajouter, installez Homebrew depuis %1, puis rouvrez ce programme d’installation.</translation>
    </message>
    <message>
        <source>Storage space</source>
        <translation>Espace de stockage</translation>
    </message>
    <message>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation>Seulement %1&#xa0;Go disponibles. Il faut environ 4&#xa0;Go&#xa0;: supprimez d’abord quelques éléments.</translation>
    </message>
    <message>
        <source>%1 GB free. Enough.</source>
        <translation>%1&#xa0;Go disponibles. C’est suffisant.</translation>
    </message>
    <message>
        <source>Installed, but Apple&apos;s license for them isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal.</source>
        <translation>Installés, mais leur licence Apple n&apos;est pas encore acceptée. Ouvrez Xcode une fois et acceptez-la, ou exécutez «&#xa0;sudo xcodebuild -license accept&#xa0;» dans Terminal.</translation>
    </message>
    <message>
        <source>The check couldn&apos;t finish. It runs again in a moment.</source>
        <translation>La vérification n&apos;a pas pu aboutir. Elle sera relancée dans un instant.</translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Your Mac is ready. Click Continue.</source>
        <translation>Votre Mac est prêt. Cliquez sur Continuer.</translation>
    </message>
    <message>
        <source>Checking your Mac</source>
        <translation>Vérification de votre Mac</translation>
    </message>
    <message>
        <source>Install Developer Tools</source>
        <translation>Installer les outils de développement</translation>
    </message>
    <message>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation>Une fenêtre d’Apple devrait s’ouvrir. Cliquez sur Installer, puis sur Accepter. Le téléchargement prend environ 5 à 15 minutes. Laissez cette fenêtre ouverte&#xa0;: elle détectera d’elle-même la fin de l’installation.</translation>
    </message>
    <message>
        <source>Waiting for the developer tools…</source>
        <translation>En attente des outils de développement…</translation>
    </message>
    <message>
        <source>Not known yet</source>
        <translation>Pas encore connu</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>Your Game</source>
        <translation>Votre jeu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, étape %2 sur %3</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A step the user&apos;s Stop ended, as a screen reader says it.</extracomment>
        <translation>Arrêtée</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Play Galvorin Everline on your Apple Silicon Mac</source>
        <translation>Jouez à Galvorin Everline sur votre Mac avec Apple silicon</translation>
    </message>
    <message>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation>La version Mac de Galvorin Everline, sortie en 2013, est une app Intel 32&#xa0;bits que macOS ne sait plus ouvrir aujourd’hui. Ce programme d’installation la recompile pour qu’elle tourne nativement sur votre Mac. Il fait tout le travail&#xa0;: vous n’avez qu’à répondre à quelques questions.</translation>
    </message>
    <message>
        <source>You&apos;ll need:</source>
        <translation>Il vous faut&#xa0;:</translation>
    </message>
    <message>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation>Galvorin Everline pour Mac, installé via Steam</translation>
    </message>
    <message>
        <source>An internet connection</source>
        <translation>Une connexion à Internet</translation>
    </message>
    <message>
        <source>About 4 GB of free storage space</source>
        <translation>Environ 4&#xa0;Go d’espace de stockage libre</translation>
    </message>
    <message>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation>Un peu de temps. La première installation prend souvent 10 à 20&#xa0;minutes, alors gardez votre Mac branché</translation>
    </message>
    <message>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation>Pourquoi si long&#xa0;? Votre Mac recompile le jeu à partir de votre propre copie. Rien du jeu n’est téléchargé&#xa0;: c’est aussi pour cela que vous devez le posséder.</translation>
    </message>
</context>
</TS>

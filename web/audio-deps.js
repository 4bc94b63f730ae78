// SDL's web audio calls autoResumeAudioContext and dynCall from its inline JavaScript, which the
// linker cannot see; the program calls this empty function once so that both are linked in.
mergeInto(LibraryManager.library, {
  blockisle_link_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  blockisle_link_audio_helpers: function() {},
});

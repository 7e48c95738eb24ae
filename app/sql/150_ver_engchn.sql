-- Chinese captions of report labels and grid column titles, per module and form.
create table tbl_ver_engchn (
  f_mod varchar(50) not null,
  f_frm varchar(50) not null,
  f_lbl_grd varchar(20) not null,
  f_xh integer not null,
  f_eng varchar(100),
  f_chn varchar(100),
  constraint pk_tbl_ver_engchn primary key (f_mod, f_frm, f_lbl_grd, f_xh)
);
